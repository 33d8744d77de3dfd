#pragma once
// Printer data for Epson-compatible dot-matrix printers (ESC/P), and a reader that turns such data back into
// pages, so that what goes to the printer can be checked against what was placed.
#include <string>
#include <string_view>

#include "platform/print/page.h"

namespace darvo::print {

// The printer's character table for letters outside ASCII. Ascii sends plain letters only: accents are dropped
// ("ã" prints "a"), which every printer prints right whatever its table.
enum class CodePage { Ascii, PC850, PC860 };

struct EscpOptions {
    CodePage codePage = CodePage::PC850;
};

// The byte of a character in a code page, or 0 when the table has no such character.
unsigned char codePageByte(CodePage codePage, char32_t c);
// A character with its accents dropped (NFKD without marks), or 0 when nothing printable is left.
char32_t withoutAccents(char32_t c);

// The job as printer data: initialise, select the character table, then per page the line spacing and form
// length, the lines (each text at its place in its pitch and weight, lines ended by CR LF) and a form feed.
// Throws darvo::Error for a form longer than the printer's 127 lines.
std::string encodeEscp(const Job& job, const EscpOptions& options = {});

// Reads printer data written by encodeEscp (and the commands it uses) back into pages. The data does not carry
// the form's width or default pitch: the caller gives them. Throws darvo::Error on a command it does not know or
// text off the form.
Job decodeEscp(std::string_view data, const EscpOptions& options, Pitch defaultPitch, int columns);

}  // namespace darvo::print
