#pragma once

#include <string>
#include <string_view>

#include "commands/language.h"
#include "platform/fp_fault.h"

namespace quandrel {

// Every message the commands can show. The windows and quandrel-cli show the
// text of an id; its key and field stay the same whatever the language, for
// output that machines read.
enum class MessageId {
    // The input rules, one per main-window field (the angle in two wordings).
    LengthRule,
    HeightRule,
    AngleRule,
    AngleRuleMainPanel,  // the efficiency window's commands name the main panel
    AccuracyRule,
    StepRule,
    PermittivityRule,
    ConductivityRule,
    FrequencyRule,
    // The efficiency window's sector.
    SectorStartRule,
    SectorEndRule,
    // The length searches gave up.
    GainSearchOutOfRange,
    GainSearchPassLimit,
    SectorSearchOutOfRange,
    SectorSearchPassLimit,
    // The converter's texts give no valid conversion.
    ConverterValues,
    // A design file that cannot be opened: %1 names the file, %2 what in it
    // is wrong where the text says more.
    DesignUnreadable,
    DesignIsFolder,
    DesignNotAFile,
    DesignTooLarge,
    DesignNotJson,
    DesignNotADesign,
    DesignLaterVersion,  // %2: the version it is written in
    DesignFieldsNotObject,
    DesignFieldNotText,  // %2: the field
    DesignIdealNotBoolean,
    DesignSectorInvalid,
    // A study's point that a cancel left without figures.
    NotComputed,
    // A floating-point fault abandoned the computation.
    DivisionByZero,
    InvalidOperation,
    Overflow,
};

// The message's stable key in snake_case ("length_rule", "sector_end_rule",
// "overflow"): what json output names it by.
const char* MessageKey(MessageId id);

// The object name of the field the message concerns ("LField", "Theta1Field"),
// or nullptr where it concerns no one field (the searches, the converter's
// values, a point not computed, the faults).
const char* MessageField(MessageId id);

// The text shown, in the source language, UTF-8: Russian, and for the faults
// the standard texts, as the platform's fault gives them.
const char* MessageText(MessageId id);
// The text in `language`: its translation, or the source text where the
// language has none for it.
const char* MessageText(MessageId id, Language language);

// The text in `language` with %1 and %2 put in, each once, as Qt's
// QString::arg puts them into the windows' text: the file and what is wrong
// in it, for the design's messages.
std::string MessageTextWith(MessageId id, Language language, std::string_view first,
                            std::string_view second = {});

// The translation context of the texts, for Qt's translation tools: the
// windows look a text up under this context with its key as the
// disambiguation.
extern const char* const MessageContext;

// The message of a floating-point fault.
MessageId FaultMessage(FloatingPointFaultKind kind);

}  // namespace quandrel
