/*
 * Runs the Blowfish round and key schedule over this program's placement of the pi tables, in CBC
 * mode, and adds base64 and file helpers. SetKey resets the tables and mixes in the key's
 * Windows-1252 bytes. The key stays in the single shared instance for later calls that pass an
 * empty Key. Encryption puts a 12-byte header (two random words and the length) before the bytes,
 * pads them to whole 8-byte blocks, and chains each block with the previous ciphertext. Decryption
 * undoes the chain and strips the header and padding by the stored length.
 */
#include "core/clsBlowfish.h"

#include "core/BlowfishTables.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// Base64 text is wrapped at 76 characters per line.
constexpr int kLineLength = 76;

// Big-endian: the byte at `at` is the highest. The cipher blocks are read and written this way.
quint32 readWord(const QByteArray& bytes, qsizetype at) {
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

void writeWord(QByteArray& bytes, qsizetype at, quint32 w) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(w >> (24 - 8 * i));
}

// Little-endian; used only for the header's random words and length.
void writeLittle(QByteArray& bytes, qsizetype at, quint32 w) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(w >> (8 * i));
}

quint32 readLittle(const QByteArray& bytes, qsizetype at) {
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

bool readWhole(const QString& path, QByteArray* out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *out = file.readAll();
    // A read error after opening fails the read, even when some bytes arrived.
    return file.error() == QFileDevice::NoError;
}

// A file "exists" for the file operations when its length can be read.
bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

} // namespace

clsBlowfish::clsBlowfish() {
    resetTables();
}

clsBlowfish& clsBlowfish::Instance() {
    // Created on first use and shared by every caller, so a key set by one caller stays for the
    // next.
    static clsBlowfish instance;
    return instance;
}

void clsBlowfish::resetTables() {
    m_p = kBlowfishPiP;
    // This program's own placement of the pi words: word k goes to box k mod 4, entry
    // k div 4 (the published tables fill box 0 first).
    for (int k = 0; k < 1024; ++k)
        m_s[size_t(k % 4)][size_t(k / 4)] = kBlowfishPiS[size_t(k)];
}

quint32 clsBlowfish::f(quint32 x) const {
    // The round function: the top byte of x indexes box 0 and the lowest byte indexes box 3,
    // combined as ((S0 + S1) ^ S2) + S3 modulo 2^32.
    return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xFF]) ^ m_s[2][(x >> 8) & 0xFF]) + m_s[3][x & 0xFF];
}

void clsBlowfish::encipher(quint32& l, quint32& r) const {
    for (int i = 0; i < 16; i += 2) {
        l ^= m_p[size_t(i)];
        r ^= f(l);
        r ^= m_p[size_t(i + 1)];
        l ^= f(r);
    }
    // After 16 rounds the halves are swapped and masked with the last two P-words: l becomes r ^
    // P[17], and r becomes l ^ P[16].
    const quint32 left = r ^ m_p[17];
    r = l ^ m_p[16];
    l = left;
}

void clsBlowfish::decipher(quint32& l, quint32& r) const {
    // Undoes the final swap and masking first. Each loop pass then reverses one encipher pass in
    // reverse order: l ^= f(r), then both steps on r, then l ^= P[i].
    quint32 a = r ^ m_p[16];
    quint32 b = l ^ m_p[17];
    for (int i = 14; i >= 0; i -= 2) {
        a ^= f(b);
        b ^= m_p[size_t(i + 1)] ^ f(a);
        a ^= m_p[size_t(i)];
    }
    l = a;
    r = b;
}

void clsBlowfish::SetKey(const QString& New_Value) {
    resetTables();
    m_key = New_Value;
    const QByteArray key = rt::ToCp1252(New_Value);
    // With no key bytes, the freshly reset tables are used as they are, while m_key still holds
    // the given value.
    if (key.isEmpty())
        return;
    qsizetype at = 0;
    // Each P-word takes the next four key bytes, wrapping around the key. A 5-byte key "abcde"
    // gives "abcd", "eabc", "deab" and so on.
    for (quint32& p : m_p) {
        quint32 word = 0;
        for (int i = 0; i < 4; ++i) {
            word = word << 8 | uchar(key[at]);
            at = (at + 1) % key.size();
        }
        p ^= word;
    }
    // A zero block is enciphered over and over, and each result replaces the next two P-words,
    // then every S-box entry in pairs. Each step therefore uses the tables as changed so far.
    quint32 l = 0, r = 0;
    for (size_t i = 0; i < m_p.size(); i += 2) {
        encipher(l, r);
        m_p[i] = l;
        m_p[i + 1] = r;
    }
    for (auto& box : m_s)
        for (size_t i = 0; i < box.size(); i += 2) {
            encipher(l, r);
            box[i] = l;
            box[i + 1] = r;
        }
}

void clsBlowfish::progress(qsizetype position, qsizetype total, int& lastPercent) {
    // The percentage rounds down, and a total of 0 counts as 100. Only a rise is emitted; with
    // lastPercent starting at -1, each percent is signalled at most once per run, beginning with
    // 0.
    const int percent = total > 0 ? int(position * 100 / total) : 100;
    if (percent > lastPercent) {
        lastPercent = percent;
        Q_EMIT Progress(percent);
    }
}

QByteArray clsBlowfish::Layout(const QByteArray& plain) {
    const qsizetype n = plain.size();
    // Rounds 12 + n up to a multiple of 8. n = 5 gives 8 * (24 / 8) = 24 bytes, which is 7 bytes
    // of zero padding; n = 4 gives 16 bytes with none.
    QByteArray out(8 * ((n + 19) / 8), '\0');
    QRandomGenerator* random = QRandomGenerator::system();
    // The chain starts at zero, so the two random 31-bit words make the same text encrypt
    // differently each time.
    writeLittle(out, 0, random->generate() & 0x7FFFFFFF);
    writeLittle(out, 4, random->generate() & 0x7FFFFFFF);
    // decryptBytes reads this length back to drop the padding.
    writeLittle(out, 8, quint32(n));
    std::copy(plain.cbegin(), plain.cend(), out.begin() + 12);
    return out;
}

void clsBlowfish::EncryptByte(QByteArray& byteArray, const QString& Key) {
    if (!Key.isEmpty())
        SetKey(Key);
    QByteArray bytes = Layout(byteArray);
    quint32 chainL = 0, chainR = 0;
    int lastPercent = -1;
    // CBC: each block is XORed with the previous cipher block (zero for the first) before it is
    // enciphered.
    for (qsizetype at = 0; at < bytes.size(); at += 8) {
        progress(at, bytes.size(), lastPercent);
        quint32 l = readWord(bytes, at) ^ chainL;
        quint32 r = readWord(bytes, at + 4) ^ chainR;
        encipher(l, r);
        writeWord(bytes, at, l);
        writeWord(bytes, at + 4, r);
        chainL = l;
        chainR = r;
    }
    progress(bytes.size(), bytes.size(), lastPercent);
    // The caller's array becomes the ciphertext, 12 to 19 bytes longer than the input.
    byteArray = bytes;
}

bool clsBlowfish::decryptBytes(QByteArray& bytes) {
    if (bytes.isEmpty())
        return false;
    quint32 chainL = 0, chainR = 0;
    int lastPercent = -1;
    for (qsizetype at = 0; at < bytes.size(); at += 8) {
        // Blocks before it have already been deciphered in place.
        if (at + 8 > bytes.size())
            return false; // an incomplete last block stays as it is
        progress(at, bytes.size(), lastPercent);
        const quint32 keptL = readWord(bytes, at), keptR = readWord(bytes, at + 4);
        quint32 l = keptL, r = keptR;
        decipher(l, r);
        writeWord(bytes, at, l ^ chainL);
        writeWord(bytes, at + 4, r ^ chainR);
        // The ciphertext as read, not the deciphered result, chains into the next block.
        chainL = keptL;
        chainR = keptR;
    }
    // A single 8-byte block cannot hold the 12-byte header.
    if (bytes.size() < 12)
        return false;
    // 24 bytes with a stored length of 5 leave 7 spare bytes, so bytes 12 to 16 are kept.
    const qint64 spare = qint64(bytes.size()) - qint64(readLittle(bytes, 8)) - 12;
    if (spare < 0 || spare > 7)
        return false; // the length field is out of range: header and padding stay
    bytes = bytes.mid(12, bytes.size() - 12 - spare);
    progress(1, 1, lastPercent);
    return true;
}

void clsBlowfish::DecryptByte(QByteArray& byteArray, const QString& Key) {
    if (!Key.isEmpty())
        SetKey(Key);
    // The result of the layout check is not passed on; on a failure byteArray keeps the deciphered
    // bytes as they stand.
    decryptBytes(byteArray);
}

// Text and Key are cleared on return. The cipher bytes come back either as base64 or as one
// character per byte through Windows-1252.
QString clsBlowfish::EncryptString(QString& Text, QString& Key, bool OutputIn64) {
    QByteArray bytes = rt::ToCp1252(Text);
    EncryptByte(bytes, Key);
    Text.clear();
    Key.clear();
    return OutputIn64 ? EncodeArray64(bytes) : rt::FromCp1252(bytes);
}

QString clsBlowfish::DecryptString(QString& Text, QString& Key, bool IsTextIn64) {
    QByteArray bytes = IsTextIn64 ? DecodeArray64(Text) : rt::ToCp1252(Text);
    DecryptByte(bytes, Key);
    Text.clear();
    Key.clear();
    return rt::FromCp1252(bytes);
}

QString clsBlowfish::EncodeArray64(const QByteArray& bytInput) {
    const QByteArray plain = bytInput.toBase64();
    if (plain.size() <= kLineLength)
        return QString::fromLatin1(plain);
    QString out;
    // Room for two extra characters per full line.
    out.reserve(plain.size() + plain.size() / kLineLength * 2);
    for (qsizetype at = 0; at < plain.size(); at += kLineLength) {
        const QByteArray line = plain.mid(at, kLineLength);
        out += QString::fromLatin1(line);
        // A CRLF follows every full line, including a last line that is exactly full; a shorter
        // last line ends the text.
        if (line.size() == kLineLength)
            out += QLatin1String("\r\n");
    }
    return out;
}

QString clsBlowfish::Encode64(const QString& sInput) {
    return sInput.isEmpty() ? QString() : EncodeArray64(rt::ToCp1252(sInput));
}

QByteArray clsBlowfish::DecodeArray64(const QString& sInput) {
    QString text = sInput;
    // Line breaks and every '=' are dropped, so the text is decoded without padding.
    text.remove(QLatin1String("\r\n")).remove(QLatin1Char('='));
    // Each character by the low 8 bits of its code; one outside the alphabet counts as "A".
    QByteArray clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        const char b = char(c.unicode() & 0xFF);
        const bool inAlphabet = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                                b == '+' || b == '/';
        clean.append(inAlphabet ? b : 'A');
    }
    // 5 characters are cut to 4, which decode to 3 bytes.
    if (clean.size() % 4 == 1)
        clean.chop(1); // a lone character gives no byte
    return QByteArray::fromBase64(clean);
}

QString clsBlowfish::Decode64(const QString& sInput) {
    return sInput.isEmpty() ? QString() : rt::FromCp1252(DecodeArray64(sInput));
}

bool clsBlowfish::EncryptFile(QString& InFile, QString& OutFile, bool Overwrite, QString& Key,
                              bool OutputIn64) {
    // Any earlier key is dropped before the checks, so an empty Key encrypts with the bare pi
    // tables. DecryptFile keeps the last key instead.
    resetTables();
    m_key.clear();
    // Fails without writing when the input is not a regular file, or when the output exists and
    // Overwrite is false.
    if (!fileExists(InFile) || (fileExists(OutFile) && !Overwrite))
        return false;
    QByteArray bytes;
    if (!readWhole(InFile, &bytes))
        return false;
    EncryptByte(bytes, Key);
    // Base64 output is written as the Latin-1 bytes of the wrapped text.
    if (!rt::WriteFileBytes(OutFile, OutputIn64 ? EncodeArray64(bytes).toLatin1() : bytes))
        return false;
    // The arguments are cleared only on success; after a failure they keep their values.
    InFile.clear();
    OutFile.clear();
    Key.clear();
    return true;
}

bool clsBlowfish::DecryptFile(QString& InFile, QString& OutFile, bool Overwrite, QString& Key,
                              bool IsFileIn64) {
    if (!fileExists(InFile) || (fileExists(OutFile) && !Overwrite))
        return false;
    QByteArray bytes;
    if (!readWhole(InFile, &bytes))
        return false;
    if (IsFileIn64)
        bytes = DecodeArray64(QString::fromLatin1(bytes));
    if (!Key.isEmpty())
        SetKey(Key);
    // The output file is written only when the header's length fits the deciphered blocks.
    if (!decryptBytes(bytes) || !rt::WriteFileBytes(OutFile, bytes))
        return false;
    InFile.clear();
    OutFile.clear();
    Key.clear();
    return true;
}
