// Where tests find their material: fixtures in tests/data, the public conformance suites in
// tests/data/suites.
#pragma once

#include <string>

namespace velorine {

inline std::string SourcePath(const std::string& relative) {
    return std::string(VELORINE_SOURCE_DIR) + "/" + relative;
}
inline std::string TestDataPath(const std::string& relative) {
    return SourcePath("tests/data/" + relative);
}
inline std::string SuitePath(const std::string& relative) {
    return TestDataPath("suites/" + relative);
}

}  // namespace velorine
