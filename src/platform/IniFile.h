#pragma once

#include <QString>

// INI files read and written as the Windows private-profile functions do: section and key
// names match without regard to case, a missing file, section or key reads as "", names and values
// lose the blanks and tabs around them, values are cut at 254 characters, and writing changes one
// line while keeping every other line as it was. The file is taken as single-byte (Latin-1) text.
namespace IniFile {

constexpr int MaxValueLength = 254;

// Why a text cannot be written to the file: a line break would add lines (even sections), and a
// character outside Latin-1 has no byte in the file.
enum class Refusal { None, LineBreak, OutsideCodePage };
// The first reason the text cannot be written; *character gets the character at fault.
Refusal refusal(const QString &text, QString *character = nullptr);

// The text to write so that `value` reads back exactly (a stored password, where every character
// counts): a value that the reader would trim (blanks or tabs at either end) or unquote (in
// matching quotes) goes in double quotes, of which the reader takes off one pair.
QString verbatim(const QString &value);

QString read(const QString &section, const QString &key, const QString &file,
             const QString &defaultValue = QString());

// Writes one value, creating the file, the section or the key where missing. The folder must
// exist. The file is replaced atomically and readable by its owner only (it may hold a
// password). Returns false, with nothing written, when the section, key or value is refused or the
// file could not be written.
bool write(const QString &section, const QString &key, const QString &value, const QString &file);

} // namespace IniFile
