// Where tests find their material: fixtures in tests/data, the shared suites beside the project.
#pragma once

#include <string>

inline std::string SourcePath(const std::string& relative) {
    return std::string(VELORINE_SOURCE_DIR) + "/" + relative;
}
inline std::string TestDataPath(const std::string& relative) {
    return SourcePath("tests/data/" + relative);
}
inline std::string SharedTestDataPath(const std::string& relative) {
    return SourcePath("../shared/testdata/" + relative);
}
