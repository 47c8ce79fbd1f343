// How answers are written: texts in double quotes with the escapes the
// script language reads, single-precision values in their shortest form.
#pragma once

#include <string>

namespace script {

std::string QuoteText(const std::string& text);
// The shortest decimal form that reads back as the same float.
std::string ShortestFloat(float value);

}  // namespace script
