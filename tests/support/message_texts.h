#pragma once

#include <optional>
#include <string>

#include "commands/messages.h"

namespace quandrel {

// The text of the message the code under test gave, or `none` where it gave
// none: the tests compare the texts a user reads.
inline std::string TextOr(const std::optional<MessageId>& message, const std::string& none = "") {
    return message ? MessageText(*message) : none;
}

}  // namespace quandrel
