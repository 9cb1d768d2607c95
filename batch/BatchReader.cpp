/*
 * Passes a listed file to the shared simulation reader, with the batch-specific closing line for
 * failures.
 */
#include "batch/BatchReader.h"

#include "state/SimulationFile.h"

namespace kestrav::batch {

bool LoadBatchSimulationDataFile(SimulationState& s, const std::string& Path, FileMessageSink& sink) {
    return LoadSimulationDataFile(s, Path, sink, BATCH_LOAD_FAILURE_LAST_LINE);
}

} // namespace kestrav::batch
