#pragma once

#include <optional>
#include <string>

#include "commands/commands.h"
#include "commands/input_rules.h"

namespace quandrel::fuzz {

// The rules of the main window's fields and of the efficiency window's sector
// as the windows state them, written here apart from the command layer's own
// so that a fault in those shows: whether the field's text converts and its
// value lies in the rule's range (the Angle rule with the ground, the Step
// rule with the accuracy typed).
bool FieldHolds(InputRule rule, const MainWindowTexts& fields, char separator);
bool SectorHolds(const SectorTexts& sector, char separator);

// The rule whose message `message` is (the Angle rule in either wording).
std::optional<InputRule> RuleOfMessage(const std::string& message);

// A message of a field's rule names a field that fails that rule.
void CheckMessageNamesAFailingField(const std::string& message, const MainWindowTexts& fields,
                                    char separator);
// A result only for fields that pass every rule `search` or a gain
// calculation reads (and, `withSector`, the sector's), and a search's length
// text passes the Length rule.
void CheckResultInputsHold(const CommandResult& result, const MainWindowTexts& fields,
                           const SectorTexts& sector, bool search, bool withSector, char separator);

}  // namespace quandrel::fuzz
