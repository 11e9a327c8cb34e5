#pragma once

namespace vantile::cli {

// The exit statuses of vantile-cli, the same for every command.
enum ExitStatus : int {
    kDone = 0,      // everything asked for was done
    kFailed = 1,    // a batch line had no result, or a file or the output could not be used
    kBadUsage = 2,  // bad arguments or input: unknown command, option, unit or number
};

}  // namespace vantile::cli
