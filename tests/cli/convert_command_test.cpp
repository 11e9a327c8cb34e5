/*
 * Tests the convert command by calling run_convert with string streams for stdin, stdout and
 * stderr. A single conversion prints one line or throws UsageError. converted() captures stdout
 * and turns an escaped UsageError into a test failure, while ConvertErrorTest expects the throw
 * and looks for parts of its message. In --batch mode each input line gives one output line, empty
 * when the line fails, plus a numbered message on stderr; batch() splits both streams with
 * lines_of and keeps the status. Suites cover table values, --exact definitions, number systems,
 * quantities, lists of units, locales and --compare.
 */
#include "cli/convert_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/line_reader.h"
#include "quantities/catalogue.h"
#include "quantities/quantity.h"
#include "runtime/shortest_text.h"
#include "tests/cli/run_command.h"
#include "tests/scoped_environment.h"

namespace vantile::cli::testing {
namespace {

// What a batch run printed on stdout and stderr, and its exit status.
struct Batch {
    // One entry per stdout line; in batch mode, one per input line.
    std::vector<std::string> results;
    // One entry per stderr line, each starting "vantile-cli: line N:".
    std::vector<std::string> messages;
    int status;
};

// "--batch" comes first and the given options follow it. The input string feeds the batch lines.
Batch batch(const std::string& input, std::initializer_list<std::string_view> options = {}) {
    std::vector<std::string_view> arguments{"--batch"};
    arguments.insert(arguments.end(), options);
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run_convert(arguments, in, out, err);
    return {lines_of(out.str()), lines_of(err.str()), status};
}

// Forty thousand ones are a well-formed number that overflows a double.
const std::string kLongValue(40000, '1');
// One more letter makes it malformed and 40001 bytes long, so the message quotes only its start
// and its length.
const std::string kLongMalformedValue = kLongValue + "x";
// Blanks around a value are refused, and this one is quoted by its length, 30001 bytes.
const std::string kBlanksThenFive = std::string(30000, ' ') + "5";

// What a single conversion prints with these arguments; "" after an error.
std::string converted(std::vector<std::string_view> arguments) {
    // Single conversions read no stdin, so an empty stream is enough.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    try {
        run_convert(arguments, in, out, err);
    } catch (const UsageError& error) {
        ADD_FAILURE() << error.what();
    }
    return out.str();
}

// printed is the expected stdout without its line feed, which PrintsTheResult appends.
struct Converted {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string printed;
};

// Names the case in test listings and failure reports.
void PrintTo(const Converted& c, std::ostream* out) {
    *out << c.name;
}

class ConvertTest : public ::testing::TestWithParam<Converted> {};

TEST_P(ConvertTest, PrintsTheResult) {
    // Every suite below runs through this body. In Quantities, 5ft11in is 71 inches, and 71 × 2.54
    // = 180.34 cm; 3-3/8 in is 3.375 × 25.4 = 85.725 mm; 6 lb 4 oz is 6.25 × 453.59237 =
    // 2834.9523125 g.
    const Converted& c = GetParam();
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // A result means status 0 and nothing at all on stderr.
    EXPECT_EQ(run_convert(c.arguments, in, out, err), 0);
    // In MixedOutput, 180 cm is 70.866 in, so 5 ft and 10.866 in; with --fraction 8 that is 86.93
    // eighths, rounded to 87, printed "10 7/8". For RoundingCarriesIntoFeet, 11 63/64 in is 383.5
    // 32nds, rounded to 384, which is 12 in and carries into "6 ft 0 in".
    EXPECT_EQ(out.str(), c.printed + "\n");
    EXPECT_EQ(err.str(), "");
}

// The case's name becomes the test name, so names must be unique within a suite and usable as
// identifiers.
std::string case_name(const ::testing::TestParamInfo<Converted>& info) {
    return info.param.name;
}

// Without --repr the results keep 15 significant digits: GermanNames prints 0.00999999977648258,
// where --repr prints 0.009999999776482582 for the same factor. 1e22 and 1e-12 come out in
// exponent form. --decimals groups thousands with the locale's separators, and with 0 decimals it
// still writes the decimal point ("1,234.").
INSTANTIATE_TEST_SUITE_P(
    Values, ConvertTest,
    ::testing::Values(
        Converted{"ReprLineToInch", {"--repr", "1", "Line", "Inch"}, "0.0833333358168602"},
        Converted{"ReprCentimetreToMetre",
                  {"--repr", "1", "Centimetro", "Metro"},
                  "0.009999999776482582"},
        Converted{"MetreToCentimetre", {"1", "Metro", "Centimetro"}, "100"},
        Converted{"GermanNames", {"1", "Zentimeter", "Meter"}, "0.00999999977648258"},
        Converted{"NegativeValue", {"-3", "Metro", "Centimetro"}, "-300"},
        Converted{"ExponentResult", {"1e20", "Metro", "Centimetro"}, "1e+22"},
        Converted{"TrailingPoint", {"5.", "Metro", "Centimetro"}, "500"},
        Converted{"PlusSignAndExponent", {"+2E2", "Metro", "Centimetro"}, "20000"},
        Converted{"LocaleDecimalComma", {"--locale", "it_IT", "1,5", "Metro", "Centimetro"}, "150"},
        Converted{"PointBesidesTheLocaleComma",
                  {"--locale", "de_DE", "1.5", "Metro", "Centimetro"},
                  "150"},
        Converted{"ListNamesInAnyCase", {"1", "METRO", "centimetro"}, "100"},
        Converted{"SymbolsDecideTheCategory", {"1", "l", "gal"}, "0.264179853644361"},
        Converted{"LeadingPoint", {".5", "Metro", "Centimetro"}, "50"},
        Converted{"NegativeBelowOneHasItsZero", {"--", "-0.5", "cm", "m"}, "-0.00499999988824129"},
        Converted{"SmallResultInScientific", {"1", "nm", "km"}, "1e-12"},
        // Significant digits: rounding that carries into a new digit, zero, negatives, exponents.
        Converted{"SignificantDigitsDropTheTablesNoise", {"--sig", "3", "1000", "m", "km"}, "1"},
        Converted{"SignificantDigitsCarry", {"--sig", "3", "9.996", "m", "m"}, "10"},
        Converted{"SignificantDigitsOfAWholeNumber", {"--sig", "2", "123456", "m", "m"}, "120000"},
        Converted{"SignificantDigitsOfZero", {"--sig", "5", "0", "m", "cm"}, "0"},
        Converted{"SignificantDigitsOfANegative",
                  {"--sig", "3", "--", "-0.0012345", "m", "m"},
                  "-0.00123"},
        Converted{
            "SignificantDigitsLargeExponent", {"--sig", "3", "1.23456e20", "m", "m"}, "1.23e+20"},
        Converted{"SignificantDigitsSmallExponent", {"--sig", "2", "1.25e-7", "m", "m"}, "1.2e-07"},
        Converted{"SeventeenDigitsShowTheDouble",
                  {"--sig", "17", "0.1", "m", "m"},
                  "0.10000000000000001"},
        Converted{"SignificantDigitsOfAList",
                  {"--exact", "--sig", "3", "180", "cm", "ft+in"},
                  "5 ft 10.9 in"},
        Converted{"DecimalsInItalian",
                  {"--decimals", "2", "--locale", "it_IT", "1234.5", "Metro", "Metro"},
                  "1.234,50"},
        Converted{"DecimalsWithEqualsSign",
                  {"--decimals=0", "--locale=C", "1234", "Metro", "Metro"},
                  "1,234."},
        Converted{"DecimalsScientificForOne",
                  {"--decimals", "2", "--locale", "it_IT", "1", "Metro", "Metro"},
                  "1,00E+00"},
        Converted{"CategoryChosen", {"--category", "4", "1", "Liter", "Hectoliter"}, "0.01"},
        // Categories by name, in any language and case.
        Converted{"CategoryNamed", {"--category", "length", "1", "ch", "m"}, "20.11676"},
        Converted{"CategoryNamedInGerman", {"--category", "LEISTUNG", "1", "ch", "W"}, "735.5"},
        Converted{
            "CategoryNamedInItalian", {"--category", "velocita", "1", "kn", "km/h"}, "1.853182175"},
        // A name of liquid and of dry capacity means the liquid one, unless told otherwise.
        Converted{"LiquidCapacityByDefault", {"1", "Gill (english)", "Liter"}, "0.14205"},
        Converted{"DryCapacityWhenChosen",
                  {"--category", "dry", "--exact", "1", "Gill (english)", "Liter"},
                  "0.1420653125"},
        Converted{"LitresToHectolitres", {"1", "l", "hl"}, "0.01"},
        // Common names in the three languages, the US unit where the US and the UK differ.
        Converted{"GallonIsTheUsGallon", {"--exact", "1", "gallon", "l"}, "3.785411784"},
        Converted{"PintIsTheUsPint", {"--exact", "1", "pint", "l"}, "0.473176473"},
        Converted{"QuartsIsTheUsQuart", {"--exact", "2", "quarts", "l"}, "1.892705892"},
        Converted{"BarrelIsTheUsBarrel", {"--exact", "1", "barrel", "gal"}, "31.5"},
        Converted{"TonIsTheShortTon", {"--exact", "1", "ton", "lb"}, "2000"},
        Converted{"BushelIsTheWinchesterBushel", {"--exact", "1", "bushel", "l"}, "35.23907016688"},
        Converted{"GermanGallone", {"--exact", "1", "Gallonen", "l"}, "3.785411784"},
        Converted{"ItalianCavallo", {"--exact", "1", "cavallo", "W"}, "735.49875"},
        Converted{"GermanPferdestaerke", {"--exact", "1", "Pferdestarke", "W"}, "735.49875"},
        Converted{"GermanKalorie", {"--exact", "1", "Kalorie", "J"}, "4.1868"},
        Converted{"ItalianAtmosfera", {"--exact", "1", "atmosfera", "Pa"}, "101325"},
        Converted{"GermanAtmosphaere", {"--exact", "1", "Atmosphäre", "Pa"}, "101325"},
        Converted{"GermanGradCelsius", {"--exact", "100", "Grad Celsius", "°F"}, "212"},
        Converted{"CategoryWithEqualsSign", {"--category=5", "1", "Litro", "Litro"}, "1"},
        Converted{
            "DoubleDashBeforeANegativeExponent", {"--", "-1e3", "Metro", "Centimetro"}, "-100000"},
        Converted{"OptionsBeforeTheDoubleDash",
                  {"--repr", "--", "1", "Line", "Inch"},
                  "0.0833333358168602"}),
    case_name);

// A decimal source loses its fraction first, so 10.7 becomes 10, "A". 4294967295.5 becomes 2^32 −
// 1, thirty-two ones, and hexadecimal 100000000 is 2^32, a one and 32 zeros. With the same system
// on both sides the text is copied as typed, so "0101" keeps its leading zero.
INSTANTIATE_TEST_SUITE_P(
    NumberSystems, ConvertTest,
    ::testing::Values(
        Converted{"DecimalToHexadecimal", {"255", "decimal", "hexadecimal"}, "FF"},
        Converted{"NamesInOtherLanguages", {"255", "decimali", "Binärzahlen"}, "11111111"},
        Converted{"FractionDropped", {"10.7", "decimal", "hexadecimal"}, "A"},
        Converted{"LargestBinary", {"4294967295.5", "decimal", "binary"}, std::string(32, '1')},
        Converted{"HexadecimalToBinary",
                  {"100000000", "hexadecimal", "binary"},
                  "1" + std::string(32, '0')},
        Converted{"BinaryToDecimal", {"1010", "binary", "decimal"}, "10"},
        Converted{"HexadecimalToDecimalWithDecimals",
                  {"--decimals", "2", "--locale", "it_IT", "FF", "hexadecimal", "decimal"},
                  "255,00"},
        Converted{"LowerCaseHexadecimal", {"ff", "hex", "dec"}, "255"},
        Converted{"MixedCaseHexadecimalToBinary", {"aB", "hex", "bin"}, "10101011"},
        // The same system on both sides copies the input, as the window does.
        Converted{"DecimalToDecimalCopies", {"10.7", "decimal", "decimal"}, "10.7"},
        Converted{"BinaryToBinaryCopies", {"0101", "binary", "binary"}, "0101"}),
    case_name);

// Quantities as people write them, with --exact so that each sum is the exact one: feet and
// inches, pounds and ounces, fractions, in one argument or several.
INSTANTIATE_TEST_SUITE_P(
    Quantities, ConvertTest,
    ::testing::Values(
        Converted{"FeetAndInchesInOneArgument", {"--exact", "5ft11in", "cm"}, "180.34"},
        Converted{"FeetAndInchesWithQuotes", {"--exact", "5' 11\"", "cm"}, "180.34"},
        Converted{
            "FeetAndInchesInSeveralArguments", {"--exact", "5", "ft", "11", "in", "cm"}, "180.34"},
        Converted{"MixedFraction", {"--exact", "3-3/8", "in", "mm"}, "85.725"},
        Converted{"MixedFractionWithASpace", {"--exact", "3 3/8 in", "mm"}, "85.725"},
        Converted{"SimpleFraction", {"--exact", "1/2", "in", "mm"}, "12.7"},
        Converted{"PoundsAndOunces", {"--exact", "6 lb 4 oz", "g"}, "2834.9523125"},
        Converted{"MetresAndCentimetres", {"--exact", "1 m 20 cm", "mm"}, "1200"},
        Converted{"TheSignIsForTheWholeSum", {"--exact", "--", "-1ft6in", "in"}, "-18"},
        // Each part through the table, as a single VALUE would be.
        Converted{"TableFractionOfAnInch", {"1/2", "in", "mm"}, "12.699989"},
        Converted{"FractionOfAThirdOfAFoot", {"--exact", "1/3", "ft", "in"}, "4"}),
    case_name);

// TO as a list of units: whole numbers of all but the last, the rest in the last; --fraction
// rounds the last first, and a rounding that reaches a whole unit carries.
INSTANTIATE_TEST_SUITE_P(
    MixedOutput, ConvertTest,
    ::testing::Values(
        Converted{"CentimetresToFeetAndEighthsOfInches",
                  {"--exact", "--fraction", "8", "180", "cm", "ft+in"},
                  "5 ft 10 7/8 in"},
        Converted{"CentimetresToFeetAndInches",
                  {"--exact", "--repr", "180", "cm", "ft+in"},
                  "5 ft 10.866141732283467 in"},
        Converted{"RoundingCarriesIntoFeet",
                  {"--exact", "--fraction", "32", "5 ft 11 63/64 in", "ft+in"},
                  "6 ft 0 in"},
        Converted{"RoundingCarriesThroughEveryUnit",
                  {"--exact", "--fraction", "2", "1759 yd 2 ft 11.9 in", "yd+ft+in"},
                  "1760 yd 0 ft 0 in"},
        Converted{
            "MileToYardsFeetAndInches", {"--exact", "1", "mi", "yd+ft+in"}, "1760 yd 0 ft 0 in"},
        Converted{"KilogramsToPoundsAndOunces",
                  {"--exact", "--fraction", "4", "1", "kg", "lb+oz"},
                  "2 lb 3 1/4 oz"},
        Converted{"FractionReduced", {"--exact", "--fraction", "64", "0.5", "in", "in"}, "1/2"},
        Converted{"FractionOfOneUnit", {"--exact", "--fraction", "16", "1", "cm", "in"}, "3/8"},
        Converted{"NegativeList",
                  {"--exact", "--fraction", "8", "--", "-180", "cm", "ft+in"},
                  "-5 ft 10 7/8 in"},
        // Without --fraction the last part is rounded as it is printed first, and carries too.
        Converted{
            "RestPrintedAsAWholeFootCarries", {"1.9999999999999996", "ft", "ft+in"}, "2 ft 0 in"},
        Converted{"RestCarriesThroughEveryUnit",
                  {"35.99999999999999", "in", "yd+ft+in"},
                  "1 yd 0 ft 0 in"},
        Converted{"NegativeRestCarries", {"--", "-5.999999999999999", "ft", "ft+in"}, "-6 ft 0 in"},
        Converted{"SignificantDigitsCarry", {"--sig", "2", "15.99", "oz", "lb+oz"}, "1 lb 0 oz"},
        Converted{"DecimalsCarryWithTheLocalesSeparators",
                  {"--decimals", "2", "--locale", "it_IT", "35.999", "in", "yd+ft+in"},
                  "1 yd 0 ft 0,00 in"},
        Converted{"RestPrintedBelowAWholeFootStays",
                  {"0.99999999999999", "ft", "ft+in"},
                  "0 ft 11.9999999999999 in"},
        Converted{"ReprPrintsTheRestAsItIs",
                  {"--repr", "1.9999999999999996", "ft", "ft+in"},
                  "1 ft 11.999999999999993 in"}),
    case_name);

// Every string in message_parts must occur somewhere in the message.
struct Refused {
    const char* name;
    std::vector<std::string_view> arguments;
    std::vector<std::string> message_parts;
};

// Names the case in test listings and failure reports.
void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.name;
}

class ConvertErrorTest : public ::testing::TestWithParam<Refused> {};

TEST_P(ConvertErrorTest, IsAUsageErrorThatSaysWhy) {
    const Refused& c = GetParam();
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    try {
        run_convert(c.arguments, in, out, err);
        // Reaching this line means run_convert returned instead of throwing.
        FAIL() << "no error";
    } catch (const UsageError& error) {
        for (const auto& part : c.message_parts) {
            EXPECT_NE(std::string(error.what()).find(part), std::string::npos)
                << error.what() << " lacks " << part;
        }
    }
    // Whether it threw or not, a refused conversion prints nothing on stdout.
    EXPECT_EQ(out.str(), "");
}

// "-inf" is an unknown option unless "--" comes before it, and then it is a malformed number. A
// comma is refused as the decimal separator without a comma locale, and "1.234,5" is refused even
// with one. The two "ch" cases show that an ambiguous symbol lists each category's number and name
// and points to --category.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ConvertErrorTest,
    ::testing::Values(
        Refused{
            "QuantityWithoutAUnitAtTheEnd", {"5ft 11", "cm"}, {"a unit name expected at the end"}},
        Refused{
            "QuantityWithAnUnknownUnit", {"5 ft 3 xyz", "cm"}, {"a unit name expected at 'xyz'"}},
        Refused{"FractionOverZero", {"1/0", "in", "cm"}, {"a fraction cannot have 0 below"}},
        Refused{"SumOfTemperatures", {"5 C 3 F", "K"}, {"temperatures"}},
        Refused{"PartsOfSeveralCategories", {"5 ft 3 kg", "cm"}, {"no category has all of"}},
        Refused{
            "FractionNotAPowerOfTwo", {"--fraction", "3", "1", "m", "in"}, {"--fraction takes"}},
        Refused{
            "FractionWithRepr", {"--fraction", "8", "--repr", "1", "m", "in"}, {"cannot be used"}},
        Refused{"SymbolsInSeveralCategories",
                {"1", "ch", "ch"},
                {"'ch' and 'ch' are units of several categories: 1 (lunghezza), 10 (potenza)",
                 "--category"}},
        Refused{"QuantityInSeveralCategories",
                {"1 ch", "ch"},
                {"several categories: 1 (lunghezza), 10 (potenza)"}},
        Refused{
            "UnknownCategoryName", {"--category", "lenght", "1", "m", "cm"}, {"unknown category"}},
        Refused{"UnknownUnit", {"1", "Metro", "Foo"}, {"unknown unit 'Foo'"}},
        Refused{"UnknownUnitWithSuggestions",
                {"1", "kilometr", "m"},
                {"unknown unit 'kilometr'; did you mean 'Kilometer'"}},
        Refused{"ThreeSuggestionsNearestFirst",
                {"1", "psii", "Pa"},
                {"unknown unit 'psii'; did you mean 'psi', 'PSh' or 'PS'?"}},
        Refused{"NoSuggestionsForAFarName", {"1", "xyzzyqwv", "m"}, {"unknown unit 'xyzzyqwv'"}},
        Refused{"SuggestionsFromTheChosenCategory",
                {"--category", "6", "1", "kgg", "g"},
                {"'kgg' is not a unit of category 6 (peso); did you mean 'kg'"}},
        Refused{"NoCategoryHasBoth", {"1", "Metro", "Celsius"}, {"no category has both"}},
        Refused{
            "LettersAfterDigits", {"12abc", "Metro", "Centimetro"}, {"malformed number '12abc'"}},
        Refused{"DecimalComma", {"1,5", "Metro", "Centimetro"}, {"malformed number '1,5'"}},
        Refused{"EmptyValue", {"", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"OnlyBlanks", {" \t", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"SignAlone", {"+", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"PointAlone", {"-.", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"TwoPoints", {"1.2.3", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"BlankInside", {"1 2", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"ExponentWithoutDigits", {"1e+", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"HexadecimalWithoutDigits", {"&H", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"OctalWithEight", {"&O8", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"InfinityAfterTheDoubleDash",
                {"--", "-inf", "Metro", "Centimetro"},
                {"malformed number '-inf'"}},
        Refused{"LongMalformedValueIsCut",
                {kLongMalformedValue, "Metro", "Centimetro"},
                {"malformed number '111", "...' (40001 bytes)"}},
        Refused{"ValueBeyondTheDoubles", {"1e400", "Metro", "Centimetro"}, {"too large"}},
        Refused{"FortyThousandDigits", {kLongValue, "Metro", "Centimetro"}, {"too large"}},
        Refused{"CategoryThirteen",
                {"--category", "13", "1", "Metro", "Metro"},
                {"unknown category '13'"}},
        Refused{"UnitOutsideTheChosenCategory",
                {"--category", "1", "1", "Metro", "Celsius"},
                {"'Celsius'", "category 1"}},
        Refused{"TenDecimals", {"--decimals", "10", "1", "Metro", "Metro"}, {"0 to 9"}},
        Refused{"UnknownLocale", {"--locale", "xx_YY", "1", "Metro", "Metro"}, {"unknown locale"}},
        Refused{"EmptyLocale", {"--locale", "", "1", "Metro", "Metro"}, {"unknown locale ''"}},
        Refused{"UnknownOption", {"--fast", "1", "Metro", "Metro"}, {"unknown option '--fast'"}},
        Refused{"NegativeInfinityWithoutDoubleDash",
                {"-inf", "Metro", "Centimetro"},
                {"unknown option '-inf'"}},
        Refused{
            "FlagGivenTwice", {"--repr", "--repr", "1", "Line", "Inch"}, {"--repr given twice"}},
        Refused{"ValueGivenTwice",
                {"--category", "1", "--category=2", "1", "Metro", "Metro"},
                {"--category given twice"}},
        Refused{"ReprWithDecimals",
                {"--repr", "--decimals", "3", "1", "Metro", "Metro"},
                {"--repr and --decimals"}},
        Refused{"BatchWithCategory", {"--batch", "--category", "2"}, {"--category"}},
        Refused{"FlagWithAValue", {"--repr=yes", "1", "Line", "Inch"}, {"--repr takes no value"}},
        Refused{"OptionWithoutItsValue", {"1", "Metro", "Metro", "--decimals"}, {"needs a value"}},
        Refused{"TwoArguments", {"1", "Metro"}, {"VALUE FROM TO"}},
        Refused{"HexadecimalTooLarge", {"4294967296", "decimal", "hexadecimal"}, {"too large"}},
        Refused{"HexadecimalTooLargeBeforeTheFractionIsDropped",
                {"4294967295.5", "decimal", "hexadecimal"},
                {"too large"}},
        Refused{"BinaryTooLarge", {"200000000", "hexadecimal", "binary"}, {"too large"}},
        Refused{"BelowOne", {"0.5", "decimal", "binary"}, {"no positive whole number"}},
        Refused{"DigitTwoInBinary", {"12", "bin", "dec"}, {"'2' is not a binary digit"}},
        Refused{"LetterGInHexadecimal", {"1G", "hex", "dec"}, {"'G' is not a hexadecimal digit"}},
        Refused{"AccentedLetterInHexadecimal", {"Fé", "hex", "dec"}, {"'é' is not a hexadecimal"}},
        Refused{"SignInBinary", {"-1", "bin", "hex"}, {"'-' is not a binary digit"}},
        Refused{"BlankInHexadecimal", {" FF", "hex", "dec"}, {"' ' is not a hexadecimal digit"}},
        Refused{
            "FractionInHexadecimal", {"1.8", "hex", "dec"}, {"hexadecimal value has no fraction"}},
        Refused{"LocaleFractionInBinary",
                {"--locale", "it_IT", "1,1", "bin", "dec"},
                {"binary value has no fraction"}},
        Refused{"NoHexadecimalDigits", {"", "hex", "bin"}, {"no hexadecimal digits"}},
        Refused{"LettersInADecimalSource", {"12a", "dec", "hex"}, {"malformed number '12a'"}},
        Refused{"HexadecimalPrefix", {"&HFF", "Metro", "Metro"}, {"malformed number '&HFF'"}},
        Refused{"OctalPrefix", {"&o17", "Metro", "Metro"}, {"malformed number"}},
        Refused{"DExponent", {"2D2", "Metro", "Centimetro"}, {"malformed number '2D2'"}},
        Refused{"BlanksAround", {"\v\f5\r", "Metro", "Centimetro"}, {"malformed number"}},
        Refused{"ThirtyThousandBlanksThenFive",
                {kBlanksThenFive, "Metro", "Centimetro"},
                {"malformed number", "(30001 bytes)"}},
        Refused{"ThousandsSeparator",
                {"--locale", "it_IT", "1.234,5", "Metro", "Metro"},
                {"malformed number '1.234,5'"}},
        Refused{"ExactAndCompare", {"--exact", "--compare", "1", "m", "cm"}, {"cannot be used"}},
        Refused{"CompareNumberSystems", {"--compare", "1", "dec", "hex"}, {"number systems"}}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// The reason an argument is no unit, with the three names nearest to it: of the category chosen
// (by --category or a batch line), else of every category; names that differ only in case or
// accents are one suggestion.
TEST(ConvertSuggestions, NearestNamesOfTheCategoryChosenEachOnce) {
    // message is either what() of the UsageError for a single conversion, or the whole stderr,
    // prefix and line feed included, for the batch case.
    struct Case {
        std::vector<std::string_view> arguments;
        std::string input;
        std::string message;
    };
    // Up to three names, nearest first. Under --category length, only "km" of the length names is
    // near "kgg", and the batch line's category 1 narrows the list the same way.
    const Case cases[] = {
        {{"1", "parsecs", "m"}, "", "unknown unit 'parsecs'; did you mean 'ares' or 'barrels'?"},
        {{"1", "kgg", "m"}, "", "unknown unit 'kgg'; did you mean 'kg', 'Kgm' or 'km'?"},
        {{"--category", "length", "1", "kgg", "m"},
         "",
         "'kgg' is not a unit of category 1 (lunghezza); did you mean 'km'?"},
        {{"5 ounse", "m"},
         "",
         "malformed quantity '5 ounse': a unit name expected at 'ounse'; did you mean 'Ounce', "
         "'ounces' or 'Unze'?"},
        {{"--category", "1", "5 ft 3 ounse", "m"},
         "",
         "malformed quantity '5 ft 3 ounse': a unit name expected at 'ounse'; did you mean 'Line' "
         "or 'Fuß'?"},
        {{"--batch"},
         "1\t1\tkgg\tm\n",
         "vantile-cli: line 1: 'kgg' is not a unit of category 1 (lunghezza); did you mean "
         "'km'?\n"},
    };
    for (const Case& c : cases) {
        // Every case runs with "--lang en" ahead of its own arguments.
        std::vector<std::string_view> arguments{"--lang", "en"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::istringstream in(c.input);
        std::ostringstream out;
        std::ostringstream err;
        try {
            run_convert(arguments, in, out, err);
            // Reached only when nothing was thrown, as for the batch case, whose message went to
            // stderr.
            EXPECT_EQ(err.str(), c.message);
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(ConvertBatch, OneLinePerConversionAndEmptyWhereThereIsNone) {
    const std::string input =
        "1\t1\tLine\tInch\n"
        "4\t1\tLiter\tHectoliter\r\n"
        "not a conversion\n"
        "12\t255\tdecimal\thexadecimal\n"
        "1\t1e400\tLega\tFermi\n"
        "1\t1\tMetro\tCelsius\n"
        "13\t1\tMetro\tMetro\n"
        "1\t12abc\tMetro\tMetro\n";
    const Batch run = batch(input, {"--repr"});
    EXPECT_EQ(run.results,
              (std::vector<std::string>{"0.0833333358168602", "0.01", "", "FF", "", "", "", ""}));
    // One failed line is enough for status 1.
    EXPECT_EQ(run.status, 1);
}

// Good and bad lines, a CRLF line end and a last line without its line feed: one output line
// per input line, one message per bad line, and the exit status says that a line failed.
// A batch line's VALUE may hold its units (FROM empty) or be a fraction of FROM, and its TO
// may be a list.
TEST(ConvertBatch, QuantitiesAndListsAsInASingleConversion) {
    // With FROM empty, VALUE carries its own units. Under --fraction 8, 180.34 cm is 0.34 × 8 =
    // 2.72 eighths over 180, rounded to 3, giving "180 3/8". 85.725 mm has 5.8 eighths over 85,
    // rounded to 6 and reduced to "85 3/4". 2834.95 g has 7.6 eighths, rounded to 8, which carries
    // to "2835".
    const Batch run = batch(
        "1\t5ft11in\t\tcm\n"
        "1\t3-3/8\tin\tmm\n"
        "1\t180\tcm\tft+in\n"
        "6\t6 lb 4 oz\t\tg\n"
        "1\t5 ft x\t\tcm\n"
        "Länge\t1\tyd\tft+in\n",
        {"--exact", "--fraction", "8"});
    EXPECT_EQ(run.results, (std::vector<std::string>{"180 3/8", "85 3/4", "5 ft 10 7/8 in", "2835",
                                                     "", "3 ft 0 in"}));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0],
              "vantile-cli: line 5: malformed quantity '5 ft x': a number expected at 'x'");
    EXPECT_EQ(run.status, 1);
}

// Without --locale, VALUE is read with the environment's decimal separator, the one the result
// is written with, and "." always.
TEST(ConvertLocale, InputAndOutputFollowTheSameLocale) {
    struct Case {
        const char* locale;
        std::vector<std::string_view> arguments;
        std::string printed;
    };
    const Case cases[] = {
        {"it_IT.UTF-8", {"1,5", "m", "cm"}, "150\n"},
        {"it_IT.UTF-8", {"1.5", "m", "cm"}, "150\n"},
        {"it_IT.UTF-8", {"--decimals", "2", "1,5", "m", "cm"}, "150,00\n"},
        {"en_US.UTF-8", {"--decimals", "2", "1.5", "m", "cm"}, "150.00\n"},
        {"de_DE.UTF-8", {"--exact", "1,5 m 20 cm", "mm"}, "1700\n"},
    };
    // LC_ALL is set per case through lc_all, so each conversion reads the separator of that case's
    // locale.
    const test_support::ScopedEnvironment lc_all("LC_ALL");
    for (const Case& c : cases) {
        // Under de_DE, "1,5 m 20 cm" is 1.5 m + 0.2 m, printed as 1700 mm.
        lc_all.set(c.locale);
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        try {
            run_convert(c.arguments, in, out, err);
        } catch (const UsageError&) {
        }
        EXPECT_EQ(out.str(), c.printed) << c.locale << " " << c.arguments[0];
    }
}

TEST(ConvertBatch, BadLinesAreNumberedAndFailTheRun) {
    const Batch run = batch(
        "1\t5\tft\tcm\r\n"
        "12\t12\tbin\tdec\n"
        "8\t350\t°F\t°C\r\n"
        "7\t100\tkm/h\tfurlong\n"
        "12\tff\thex\tdec");
    EXPECT_EQ(run.results,
              (std::vector<std::string>{"152.39985", "", "176.666666666667", "", "255"}));
    EXPECT_EQ(run.messages, (std::vector<std::string>{
                                "vantile-cli: line 2: '2' is not a binary digit",
                                "vantile-cli: line 4: 'furlong' is not a unit of category 7 "
                                "(velocità)"}));
    EXPECT_EQ(run.status, 1);
}

TEST(ConvertBatch, AllLinesConvertedIsSuccess) {
    // A CRLF line end and a missing final line feed still give two results. Empty input has no
    // lines and gives status 0.
    const Batch run = batch("1\t1\tm\tcm\r\n6\t1\tkg\tg");
    EXPECT_EQ(run.results, (std::vector<std::string>{"100", "1000"}));
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(batch("").status, 0);
}

TEST(ConvertBatch, EachLineWithoutResultIsReportedWithItsNumber) {
    // An empty line counts as one field and "1\t1\tMetro" as three. Both leave empty output lines
    // and a numbered message.
    const Batch run = batch("1\t1\tMetro\tCentimetro\n\n1\t1\tMetro\n1\tx\tMetro\tMetro\n");
    EXPECT_EQ(run.results, (std::vector<std::string>{"100", "", "", ""}));
    ASSERT_EQ(run.messages.size(), 3u);
    EXPECT_EQ(run.messages[0],
              "vantile-cli: line 2: CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, "
              "found 1 field");
    EXPECT_EQ(run.messages[1],
              "vantile-cli: line 3: CATEGORY<TAB>VALUE<TAB>FROM<TAB>TO expected, "
              "found 3 fields");
    EXPECT_EQ(run.messages[2], "vantile-cli: line 4: malformed number 'x'");
}

TEST(ConvertBatch, ALongValueGivesAnEmptyLineAndTheNextLinesStillConvert) {
    // A value that overflows a double fails only its own line; the batch goes on with the next.
    const Batch run = batch("1\t1\tMetro\tCentimetro\n1\t" + kLongValue +
                            "\tMetro\tCentimetro\n1\t2\tMetro\tCentimetro\n");
    EXPECT_EQ(run.results, (std::vector<std::string>{"100", "", "200"}));
    EXPECT_EQ(run.messages,
              (std::vector<std::string>{"vantile-cli: line 2: result too large for a double"}));
}

TEST(ConvertBatch, ALineOfManyTabsIsCountedNotSplit) {
    // 100000 tabs separate 100001 empty fields, and the message gives that count.
    const Batch run = batch(std::string(100000, '\t') + "\n1\t1\tMetro\tCentimetro\n");
    EXPECT_EQ(run.results, (std::vector<std::string>{"", "100"}));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_NE(run.messages[0].find("found 100001 fields"), std::string::npos) << run.messages[0];
}

TEST(ConvertBatch, ALineBeyondTheLongestIsRefusedAndReadingGoesOn) {
    // The valid 20-byte conversion plus kLongestLine blanks exceeds the limit by 20 bytes. The
    // whole line is refused, and reading resumes at the next line.
    const std::string too_long = "1\t1\tMetro\tCentimetro" + std::string(kLongestLine, ' ');
    const Batch run = batch(too_long + "\n1\t3\tMetro\tCentimetro\n");
    EXPECT_EQ(run.results, (std::vector<std::string>{"", "300"}));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0],
              "vantile-cli: line 1: longer than " + std::to_string(kLongestLine) + " bytes");
}

// --exact converts through the physical definitions in exact arithmetic and prints the double
// nearest the exact result: each expected text is the value worked out by hand from the legal
// definitions (inch 0.0254 m, pound 0.45359237 kg, standard gravity 9.80665 m/s², International
// Table kilocalorie 4186.8 J, US gallon 231 cubic inches), rounded once.
struct Exact {
    const char* name;
    std::vector<std::string_view> arguments;
    // The double's shortest text, without the line feed added in the test body.
    std::string expected;
};

void PrintTo(const Exact& c, std::ostream* out) {
    *out << c.name;
}

class ExactTest : public ::testing::TestWithParam<Exact> {};

TEST_P(ExactTest, PrintsTheDoubleNearestTheExactValue) {
    const Exact& c = GetParam();
    // --repr shows every digit, so a result one step away from the nearest double would not match.
    std::vector<std::string_view> arguments{"--exact", "--repr"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(converted(arguments), c.expected + "\n");
}

// For example, 100 °F is (100 − 32) × 5/9 = 340/9, and 300 K is 26.85 °C, which times 0.8 gives
// 21.48 °Ré.
INSTANTIATE_TEST_SUITE_P(
    Definitions, ExactTest,
    ::testing::Values(
        Exact{"FootToMetres", {"1", "ft", "m"}, "0.3048"},
        Exact{"MileToKilometres", {"1", "mi", "km"}, "1.609344"},
        Exact{"AcreToSquareMetres", {"1", "acre", "m2"}, "4046.8564224"},
        Exact{"UsGallonToLitres", {"1", "gal", "l"}, "3.785411784"},
        Exact{"PoundToKilograms", {"1", "lb", "kg"}, "0.45359237"},
        // 340/9 = 37.777...: the nearest double, not the one (100 + 459.67) * 5/9 - 273.15 gives.
        Exact{"FahrenheitToCelsius", {"100", "°F", "°C"}, "37.77777777777778"},
        Exact{"FahrenheitToCelsiusAboveBoiling", {"350", "°F", "°C"}, "176.66666666666666"},
        Exact{"MinusFortyIsTheSameInBoth", {"--", "-40", "F", "C"}, "-40"},
        Exact{"KelvinToReaumur", {"300", "K", "°Ré"}, "21.48"},
        Exact{"FeetToCentimetres", {"5", "ft", "cm"}, "152.4"},
        // 781250/12573.
        Exact{"KilometresPerHourToMilesPerHour", {"100", "km/h", "mph"}, "62.1371192237334"},
        // 26689329691563/32258000000000.
        Exact{"PsiToBar", {"12", "psi", "bar"}, "0.8273708751802034"},
        // 60000/1163.
        Exact{"WattsToKilocaloriesPerHour", {"60", "W", "kcal/h"}, "51.59071367153912"},
        // 10^17/37284993579113511: 550 ft·lbf/s exactly.
        Exact{"KilowattsToMechanicalHorsepower", {"2", "kW", "hp"}, "2.682044179190056"},
        Exact{"MetricHorsepowerToWatts", {"1", "PS", "W"}, "735.49875"},
        Exact{"ALargeLengthKeepsItsDigits", {"123456789012", "m", "km"}, "123456789.012"},
        Exact{"PoundsToKilograms", {"10", "lb", "kg"}, "4.5359237"},
        Exact{"AtmosphereToTorr", {"1", "atm", "torr"}, "760"},
        Exact{"KilowattHourToKilojoules", {"1", "kWh", "kJ"}, "3600"},
        Exact{"CaloriesToJoules", {"1000", "cal", "J"}, "4186.8"},
        // 50292/57875.
        Exact{"StatuteToNauticalMiles", {"1", "mi", "nmi"}, "0.8689762419006479"},
        // The table's knot is the Admiralty knot, 6080 ft/h.
        Exact{"AdmiraltyKnotsToKilometresPerHour", {"30", "kn", "km/h"}, "55.59552"},
        Exact{"ATenthOfAKilometre", {"0.1", "km", "m"}, "100"},
        Exact{"ASmallValueStaysExact", {"1e-300", "mi", "km"}, "1.609344e-300"}),
    [](const ::testing::TestParamInfo<Exact>& info) { return std::string(info.param.name); });

// Without --exact every pair of every category prints, bit for bit, what the category's table
// gives, whatever name the units are typed by.
TEST(ConvertDefault, EveryPairPrintsTheTablesValue) {
    for (const auto& category : quantities::categories()) {
        // Number systems are left out here; NumberSystems covers them.
        if (category.is(quantities::CategoryId::number_systems)) continue;
        const std::string number = std::to_string(category.number);
        for (const auto& from : category.units) {
            for (const auto& to : category.units) {
                // The table is asked with names[0], while the command line gets names[1] for FROM
                // and names[2] for TO. So the result must not depend on the name typed, and each
                // unit needs at least three names.
                const auto table = quantities::convert(category, from.names[0], to.names[0], 1.5);
                ASSERT_TRUE(table.has_value());
                EXPECT_EQ(
                    converted({"--category", number, "--repr", "1.5", from.names[1], to.names[2]}),
                    runtime::shortest_round_trip(*table) + "\n")
                    << from.names[1] << " -> " << to.names[1];
            }
        }
    }
}

TEST(ConvertDefault, SymbolsPrintWhatTheListNamesPrint) {
    // With --repr, a unit typed as its symbol prints exactly what its list name prints.
    EXPECT_EQ(converted({"--repr", "5", "ft", "cm"}),
              converted({"--repr", "5", "Foot", "Centimeter"}));
    EXPECT_EQ(converted({"--repr", "100", "km/h", "mph"}),
              converted({"--repr", "100", "Kilometer per hour", "Statute Miles per hour"}));
    EXPECT_EQ(converted({"--repr", "350", "°F", "°C"}),
              converted({"--repr", "350", "Fahrenheit", "Celsius"}));
    EXPECT_EQ(converted({"--repr", "12", "psi", "bar"}),
              converted({"--repr", "12", "Pounds / sq. Inch", "Bar"}));
    // A multiple of a unit converts its value in that unit through the table.
    EXPECT_EQ(converted({"--repr", "2", "kW", "hp"}), converted({"--repr", "2000", "watt", "HP"}));
}

TEST(ConvertCompare, PrintsTheTableTheExactValueAndTheirDifference) {
    const std::string printed = converted({"--compare", "--repr", "60", "W", "kcal/h"});
    // --compare prints the table result, a tab, the exact result, a tab and the relative
    // difference.
    const auto tab = printed.find('\t');
    const auto second_tab = printed.find('\t', tab + 1);
    ASSERT_NE(second_tab, std::string::npos) << printed;
    const std::string table = printed.substr(0, tab);
    const std::string exact = printed.substr(tab + 1, second_tab - tab - 1);
    EXPECT_EQ(table + "\n", converted({"--repr", "60", "W", "kcal/h"}));
    EXPECT_EQ(exact + "\n", converted({"--exact", "--repr", "60", "W", "kcal/h"}));
    const double difference = std::stod(printed.substr(second_tab + 1));
    // The difference is |table/exact − 1|; the 1e-6 margin allows for the difference being printed
    // with fewer digits.
    EXPECT_NEAR(difference, std::abs(std::stod(table) / std::stod(exact) - 1), 1e-6);
    // Above 1e-4, the table and exact results for W to kcal/h differ by more than a hundredth of a
    // percent.
    EXPECT_GT(difference, 1e-4);  // the table's factor is the design's, not the physical one
}

// A quantity and a list of units are compared as a single VALUE and unit are: the table's
// result, the exact one, each split and printed as the list asks, and the relative difference
// of their totals.
TEST(ConvertCompare, QuantitiesAndListsAsConvertPrintsThem) {
    const std::vector<std::vector<std::string_view>> cases{
        {"5ft11in", "cm"},
        {"3-3/8", "in", "mm"},
        {"180", "cm", "ft+in"},
        {"--fraction", "8", "180", "cm", "ft+in"},
        {"--sig", "4", "1", "kg", "lb+oz"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.front());
        // Puts one option ahead of the case's own arguments and returns what that conversion
        // prints.
        const auto with = [&arguments](std::string_view option) {
            std::vector<std::string_view> all{option};
            all.insert(all.end(), arguments.begin(), arguments.end());
            return converted(all);
        };
        const std::string table = converted(arguments);
        const std::string exact = with("--exact");
        ASSERT_FALSE(table.empty());
        const std::string printed = with("--compare");
        // Tracing "T\tE\tD\n" against table "T\n" and exact "E\n": both is "T\tE\n", and comparing
        // both.size() − 1 bytes checks "T\tE".
        const std::string both = table.substr(0, table.size() - 1) + '\t' + exact;
        ASSERT_EQ(printed.substr(0, both.size() - 1), both.substr(0, both.size() - 1));
        // printed.substr(both.size()) begins after the second tab, at the difference D.
        const double difference = std::stod(printed.substr(both.size()));
        EXPECT_GT(difference, 0);  // the table's factors are the design's, not the physical ones
        EXPECT_LT(difference, 1e-3);
    }
    // In a batch, --compare prints for each line the same text as a single --compare conversion.
    const Batch run = batch("1\t5ft11in\t\tcm\n1\t180\tcm\tft+in\n", {"--compare"});
    EXPECT_EQ(run.results, (std::vector<std::string>{
                               lines_of(converted({"--compare", "5ft11in", "cm"}))[0],
                               lines_of(converted({"--compare", "180", "cm", "ft+in"}))[0]}));
    EXPECT_EQ(run.status, 0);
}

TEST(ConvertBatch, TakesNoPositionalArguments) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> arguments{"--batch", "1", "Metro", "Metro"};
    // --batch takes its conversions from stdin, so any positional argument is a usage error.
    EXPECT_THROW(run_convert(arguments, in, out, err), UsageError);
}

}  // namespace
}  // namespace vantile::cli::testing
