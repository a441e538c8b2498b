#pragma once

#include <QString>

// The stored form of the warehouse password in Config.ini: every character code shifted by an
// amount (the password's length). Codes are single bytes, so a character whose shifted code
// would leave 0..255 has no stored form.
namespace Encrypt {

// Raises every code by `amount`. When a code would leave 0..255 the text has no stored form:
// *ok is set to false and the empty text is returned.
QString EncryptText(const QString &text, int amount, bool *ok = nullptr);

// Lowers every code by `amount`. A stored character whose code is below the amount (a password
// typed into the file by hand) is kept as it stands.
QString DecryptText(const QString &text, int amount);

} // namespace Encrypt
