#pragma once

#include "cli/message_text.h"
#include "i18n/main_window_texts.h"

// What vantile-cli says besides its results, chiefly why it cannot do what it was asked, in every
// interface language: each message's texts are under its key in the language files. The session's
// reasons name window events and stay in English.
namespace vantile::cli::messages {

using i18n::texts;

// The command line.
inline constexpr MessageText kUnknownCommand{texts("cli.unknown_command")};
inline constexpr MessageText kUnknownOption{texts("cli.unknown_option")};
inline constexpr MessageText kTakesNoValue{texts("cli.takes_no_value")};
inline constexpr MessageText kNeedsAValue{texts("cli.needs_a_value")};
inline constexpr MessageText kGivenTwice{texts("cli.given_twice")};
inline constexpr MessageText kUnknownLanguage{texts("cli.unknown_language")};
inline constexpr MessageText kUnknownLocale{texts("cli.unknown_locale")};

// The options of convert.
inline constexpr MessageText kExactWithCompare{texts("cli.exact_with_compare")};
inline constexpr MessageText kFractionTakes{texts("cli.fraction_takes")};
inline constexpr MessageText kDecimalsTakes{texts("cli.decimals_takes")};
inline constexpr MessageText kSigTakes{texts("cli.sig_takes")};
inline constexpr MessageText kReprWithDecimals{texts("cli.repr_with_decimals")};
inline constexpr MessageText kOneFormatOnly{texts("cli.one_format_only")};
inline constexpr MessageText kBatchWithCategory{texts("cli.batch_with_category")};
inline constexpr MessageText kBatchWithArguments{texts("cli.batch_with_arguments")};
inline constexpr MessageText kConvertTakes{texts("cli.convert_takes")};
inline constexpr MessageText kUnitsTakes{texts("cli.units_takes")};

// Categories and units.
inline constexpr MessageText kUnknownCategory{texts("cli.unknown_category")};
inline constexpr MessageText kNotInCategory{texts("cli.not_in_category")};
inline constexpr MessageText kUnknownUnit{texts("cli.unknown_unit")};
// After a name that is no unit: up to three names near it.
inline constexpr MessageText kDidYouMean{texts("cli.did_you_mean")};
// The last two items of a list of choices.
inline constexpr MessageText kOneOf{texts("cli.one_of")};
inline constexpr MessageText kNoCategoryHasBoth{texts("cli.no_category_has_both")};
inline constexpr MessageText kNoCategoryHasAll{texts("cli.no_category_has_all")};
inline constexpr MessageText kPairInSeveralCategories{texts("cli.pair_in_several_categories")};
inline constexpr MessageText kUnitsInSeveralCategories{texts("cli.units_in_several_categories")};

// Values and results.
inline constexpr MessageText kMalformedNumber{texts("cli.malformed_number")};
inline constexpr MessageText kResultTooLarge{texts("cli.result_too_large")};
// A number beyond what the number systems convert: the result display's own text.
inline constexpr MessageText kValueTooLarge{i18n::kTestoEccesso.text};
inline constexpr MessageText kNoPositiveWholeNumber{texts("cli.no_positive_whole_number")};
// The digits of a number system; {1} or {2} is the system as its key "cli.*_system" names it.
inline constexpr MessageText kNoDigits{texts("cli.no_digits")};
inline constexpr MessageText kNoFraction{texts("cli.no_fraction")};
inline constexpr MessageText kNotADigit{texts("cli.not_a_digit")};
inline constexpr MessageText kCompareNumberSystems{texts("cli.compare_number_systems")};

// Quantities as people write them; {2} is what the grammar found wrong, below.
inline constexpr MessageText kMalformedQuantity{texts("cli.malformed_quantity")};
inline constexpr MessageText kMalformedQuantityAtTheEnd{texts("cli.malformed_quantity_at_the_end")};
inline constexpr MessageText kNumberExpected{texts("cli.number_expected")};
inline constexpr MessageText kUnitNameExpected{texts("cli.unit_name_expected")};
inline constexpr MessageText kDenominatorMissing{texts("cli.denominator_missing")};
inline constexpr MessageText kFractionTooLong{texts("cli.fraction_too_long")};
inline constexpr MessageText kZeroDenominator{texts("cli.zero_denominator")};
inline constexpr MessageText kTooManyAmounts{texts("cli.too_many_amounts")};
inline constexpr MessageText kSumOfTemperatures{texts("cli.sum_of_temperatures")};

// The units listing: after the definition of a unit of liquid or of dry capacity with a name
// that the other capacity has too.
inline constexpr MessageText kSharedNameMeansThisUnit{texts("cli.shared_name_means_this_unit")};
inline constexpr MessageText kSharedNameMeansTheOther{texts("cli.shared_name_means_the_other")};

// The batch's lines.
inline constexpr MessageText kOneFieldFound{texts("cli.one_field_found")};
inline constexpr MessageText kFieldsFound{texts("cli.fields_found")};
inline constexpr MessageText kLineTooLong{texts("cli.line_too_long")};

// Standard input and output.
inline constexpr MessageText kOutputNotWritten{texts("cli.output_not_written")};
inline constexpr MessageText kStdinNotRead{texts("cli.stdin_not_read")};
inline constexpr MessageText kStdinNotReadBecause{texts("cli.stdin_not_read_because")};
inline constexpr MessageText kStdinClosed{texts("cli.stdin_closed")};
inline constexpr MessageText kStdinIsADirectory{texts("cli.stdin_is_a_directory")};

}  // namespace vantile::cli::messages
