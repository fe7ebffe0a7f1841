#pragma once

#include "tools/baker/Job.h"

namespace baker {

/// Where the sources are and where the baked files go.
struct Project {
    Path art;
    Path content;
    Path output;
    std::string edition; ///< The shorthand of the edition whose database lies at the top of `output`.
    Path databaseKeyFile;
    Path regularFont;
    Path semiboldFont;
    Path titleFont;
    Path posterFont;
};

/// Every file that the game and the companion server read, as the jobs that make them, the slowest first.
std::vector<Job> planJobs(const Project& project);

} // namespace baker
