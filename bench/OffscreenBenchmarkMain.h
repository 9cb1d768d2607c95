/*
 * Supplies the `main` for benchmark programs whose benchmarks build widgets, as a macro that one
 * source file expands at file scope in place of the library's own main.
 */
#pragma once

// The main of the benchmarks that drive windows: the benchmarks run inside an offscreen
// QApplication. Used like BENCHMARK_MAIN().
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

// The platform variable is set before the QApplication is built, so the offscreen platform is
// already in place when the application starts; overwrite flag 1 replaces any value the
// environment already had. The application lives on main's stack for the whole run, and main
// returns 0 whatever the benchmarks report.
#define KESTRAV_OFFSCREEN_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char** argv) {                                                                        \
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);                                                         \
        QApplication app(argc, argv);                                                                        \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
