#pragma once

#include <string>

namespace quorvane {

// The default names of new players in each edition, such as "PAMATOVÁK 1LC7".

struct NameGeneratorCZ {
    static std::string getRandomName();
};

struct NameGeneratorDE {
    static std::string getRandomName();
};

struct NameGeneratorPL {
    static std::string getRandomName();
};

} // namespace quorvane
