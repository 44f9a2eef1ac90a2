// Lines read in order and computed on several threads, their results
// written in the order of the lines: the reading thread gathers lines into
// batches, each batch is computed whole by one worker, and the batches are
// written one after the other as each is done and all before it are. A
// batch is sent on when it is full or when the next line is not yet at hand
// (a pipe's writer has not sent it), so that lines arriving one by one get
// their results as they come. Only a few batches exist at a time: memory
// stays flat whatever the input's length.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/csv_reader.h"
#include "cli/output.h"

namespace vantrosk::cli {

struct LineBatch {
    // A line said to be wrong, and where in `out` it stands.
    struct Complaint {
        size_t at;
        std::string line;
    };

    std::string bytes;  // whole lines, as LinesIn reads them
    LineRun run;

    // What computing the lines gave: their output, what was wrong with
    // them, and the numbers they give the writer (in their order).
    Output out;
    std::vector<Complaint> complaints;
    std::vector<float> numbers;
    long lines = 0;  // how many lines it held
};

// Reads every line `reader` has, computes each batch with `compute` on one
// of `workers` threads and hands it to `write` in order, one at a time; a
// failure of either is thrown here once the threads have stopped.
void computeInOrder(LineReader& reader, unsigned workers, const std::function<void(LineBatch&)>& compute,
                    const std::function<void(LineBatch&)>& write);

}  // namespace vantrosk::cli
