#pragma once

#include "core/path/BasePath.h"

namespace quorvane {

// Where the scaled pictures and the bitmap fonts of each screen-density class lie; the other files are shared.

class PathLDPI final : public BasePath {
public:
    std::string getScaledGfxPath(const std::string& name) const override;
    std::string getFont(const std::string& name) const override;
};

class PathMDPI final : public BasePath {
public:
    std::string getScaledGfxPath(const std::string& name) const override;
    std::string getFont(const std::string& name) const override;
};

class PathHDPI final : public BasePath {
public:
    std::string getScaledGfxPath(const std::string& name) const override;
    std::string getFont(const std::string& name) const override;
};

class PathXDPI final : public BasePath {
public:
    std::string getScaledGfxPath(const std::string& name) const override;
    std::string getFont(const std::string& name) const override;
};

} // namespace quorvane
