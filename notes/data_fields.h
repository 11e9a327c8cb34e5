#pragma once

#include <string>

namespace vantile::notes {

// Reads decoded text as comma-separated data fields, the way `carica` reads a file, and returns
// each field followed by "\n": exactly what loading appends to the notes.
//
// A field ends at a comma or at a line end (CR LF, LF or CR). Spaces before a field are skipped;
// a tab is part of the field. A field that starts with a double quote runs to the next double quote
// and the quotes are not part of it; commas and line ends inside the quotes belong to the field (a
// line end inside becomes "\n"). There is no escape for a quote inside quotes.
//
// The finer rules:
// - Spaces at the end of an unquoted field are dropped, as those before it are; a tab at its end
//   stays, as one before it does.
// - Text after the closing quote, up to the comma or line end, is kept and added to the field
//   (`"ab"cd` gives abcd), so no character the user wrote is lost.
// - Empty fields are kept: `a,,b` gives three fields, the middle one empty; a comma at the end of
//   a line is followed by an empty field; an empty line is one empty field.
// - The line end after the last line does not start another field; an empty text has no fields.
// - A text that ends inside a quoted field keeps that field's text up to the end.
// The work is linear in the size of the text, and the lines take the text's own buffer.
std::string data_field_lines(std::string text);

}  // namespace vantile::notes
