// The relations that hold between any two operations of a control, as a list
// of what is wrong (empty when all hold): the record's list fields agree with
// each other, with the block buffer and with the list file, so that every
// line the control accepted can be found and read back. Usable from any test
// and from the fuzzer; it reads the list file and locks the block buffer, and
// changes nothing the control could tell.
#pragma once

#include <string>
#include <vector>

#include "host/vbapi.h"

namespace driver {

// With texts given, it also receives the texts of the lines in order, as the
// list file holds them (as far as the check got).
std::vector<std::string> ControlInvariantViolations(HCTL control, std::vector<std::string>* texts = nullptr);

}  // namespace driver
