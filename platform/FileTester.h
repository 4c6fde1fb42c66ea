#pragma once

#include <string>

class FileTester {
public:
    virtual ~FileTester() = default;
    [[nodiscard]] virtual bool FileExists(const std::string& path) = 0;

protected:
    FileTester() = default;
    FileTester(const FileTester&) = default;
    FileTester& operator=(const FileTester&) = default;
    FileTester(FileTester&&) = default;
    FileTester& operator=(FileTester&&) = default;
};
