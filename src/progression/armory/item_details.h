#pragma once

#include "actors/items/item.h"
#include "home/research/stat_sheet.h"

namespace kelvoran {

// Adds a record's block: a blank line, its title, cost and level, and a line for each stat that it carries.
void DescribeItem(StatSheet& rows, const obj_Item& item, std::string_view titlePrefix = "");

}  // namespace kelvoran
