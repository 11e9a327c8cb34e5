#pragma once

#include <iosfwd>

#include "cli/conversion.h"

namespace vantile::cli {

// convert --batch: one line of `out` for each line CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO of `in`,
// empty where there is no result; the reason goes to `err` with the line's number, after the
// results of the lines before it. kFailed when any line had no result. Stops at the first
// output that could not be written (StreamError), and nothing more reaches `err`.
int run_batch(std::istream& in, std::ostream& out, std::ostream& err, const Output& output);

}  // namespace vantile::cli
