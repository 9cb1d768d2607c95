#pragma once

#include "common/NumberParse.h"
#include "common/RuntimeError.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

// Arithmetic of the model. Every statement is evaluated in double and rounded to float where it is
// stored; an operation that would give NaN or infinity raises the runtime error the user sees
// instead, which abandons the run (the caller keeps the previous results).
namespace kestrav::checked {

// a / b; error 11 when b is 0.
inline double divide(double a, double b) {
    if (b == 0) throw RuntimeError(ErrorNumber::DivisionByZero);
    const double q = a / b;
    if (!std::isfinite(q)) throw RuntimeError(ErrorNumber::Overflow);
    return q;
}

// base ^ exponent; error 5 for a negative base with a fractional exponent, 6 when the result
// overflows (0 to a negative power included).
inline double power(double base, double exponent) {
    if (base < 0 && exponent != std::trunc(exponent)) throw RuntimeError(ErrorNumber::InvalidCall);
    const double r = std::pow(base, exponent);
    if (!std::isfinite(r)) throw RuntimeError(ErrorNumber::Overflow);
    return r;
}

// Square root; error 5 for a negative argument.
inline double squareRoot(double x) {
    if (x < 0) throw RuntimeError(ErrorNumber::InvalidCall);
    return std::sqrt(x);
}

// Natural logarithm; error 5 for an argument of 0 or less.
inline double naturalLog(double x) {
    if (!(x > 0)) throw RuntimeError(ErrorNumber::InvalidCall);
    return std::log(x);
}

// e ^ x; error 6 when it overflows.
inline double exponential(double x) {
    const double r = std::exp(x);
    if (!std::isfinite(r)) throw RuntimeError(ErrorNumber::Overflow);
    return r;
}

// A double result as stored in a 32-bit float: rounded to nearest, -0 stored as 0; error 6 when
// the value is beyond the float range (or not a number).
inline float storeFloat(double value) {
    // Same range rule as the file readers' toFloat; inline because every model statement uses it.
    if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) throw RuntimeError(ErrorNumber::Overflow);
    const float f = static_cast<float>(value);
    return f == 0 ? 0.0f : f;
}

// A double result stored in a double variable: -0 stored as 0; error 6 when not finite.
inline double storeDouble(double value) {
    if (!std::isfinite(value)) throw RuntimeError(ErrorNumber::Overflow);
    return value == 0 ? 0.0 : value;
}

// A value stored in a 16-bit integer: halves to even; error 6 outside -32768..32767.
inline int16_t storeInt16(double value) {
    return toInt16(value);
}

} // namespace kestrav::checked
