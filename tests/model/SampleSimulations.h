#pragma once

#include "state/Defaults.h"
#include "state/SimulationFile.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrav::testing {

// tests/data/model/<name>.orv loaded into a fresh state, as a run takes it; the file loads without
// a message.
inline SimulationState loadSample(const std::string& name) {
    SimulationState s;
    SetDefaultProgramSettings(s);
    applyFactoryDefaultSimulation(s);
    RecordingSink sink;
    const std::string path = std::string(KESTRAV_MODEL_TEST_DATA) + "/" + name + ".orv";
    EXPECT_TRUE(LoadSimulationDataFile(s, path, sink)) << path;
    for (const FileMessage& message : sink.m_messages)
        ADD_FAILURE() << path << ": " << message.title << ": " << message.text;
    return s;
}

} // namespace kestrav::testing
