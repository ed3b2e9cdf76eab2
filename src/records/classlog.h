#pragma once
// The class log of a grade and class, "REC\<grade>N<class>.txt" in the records folder: one line per
// visit of the class screen.
#include <string>
#include <string_view>
#include <vector>

namespace sora::records {

// folder\REC\<grade>N<class>.txt
std::string classLogPath(std::string_view folder, std::string_view grade, std::string_view classNo);
// Appends one line, whole or not at all; the folder REC is made when it is missing.
void appendClassLog(std::string_view folder, std::string_view grade, std::string_view classNo,
                    const std::string& line);
// Every line of the log; a missing log is the failure "not found".
std::vector<std::string> readClassLog(std::string_view folder, std::string_view grade,
                                      std::string_view classNo);

}  // namespace sora::records
