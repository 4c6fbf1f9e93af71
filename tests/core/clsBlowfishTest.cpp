// The block cipher and Base64 of clsBlowfish, and its file operations.
#include "core/clsBlowfish.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using test::ProgramFolderTest;

// Copies the text and passes an empty key variable because the calls take both by reference. The
// last argument is false here; with true the call empties the caller's text and key, as
// CallerVariablesAreEmptied shows.
QString enc(clsBlowfish& bf, const QString& text) {
    QString t = text, k;
    return bf.EncryptString(t, k, false);
}

// The deciphering twin of enc, so one clsBlowfish can both write and read back text within a test.
QString dec(clsBlowfish& bf, const QString& text) {
    QString t = text, k;
    return bf.DecryptString(t, k, false);
}

TEST(clsBlowfish, CipherLengthFollowsThePlaintext) {
    clsBlowfish bf;
    const struct {
        int chars;
        int stored;
    } cases[] = {{0, 16}, {1, 16}, {4, 16}, {5, 24}, {12, 24}, {13, 32}, {100, 112}};
    // The stored size is an 8-byte header, a 4-byte length and the text, rounded up to a multiple
    // of 8 (see the Layout test below). So 5 chars give 8+4+5 = 17, stored as 24, and 0 chars
    // still give 16.
    for (const auto& c : cases) {
        const QString plain(c.chars, QLatin1Char('x'));
        const QString stored = enc(bf, plain);
        EXPECT_EQ(stored.size(), c.stored) << c.chars;
        // Every length must decipher to the exact plain text, so the padding is cut off by the
        // stored length.
        EXPECT_EQ(dec(bf, stored), plain) << c.chars;
    }
}

TEST(clsBlowfish, TwoEncipheringsDifferAndBothDecipher) {
    clsBlowfish bf;
    const QString password = QStringLiteral("Curtain rail 42 \u00e9\u20ac");
    // Two calls on the same text must differ, so something in each enciphering changes from call
    // to call. Both must still decipher to the same password, which holds accented and euro
    // characters.
    const QString a = enc(bf, password), b = enc(bf, password);
    EXPECT_NE(a, b);
    EXPECT_EQ(dec(bf, a), password);
    EXPECT_EQ(dec(bf, b), password);
    // One instance serves the program.
    EXPECT_EQ(&clsBlowfish::Instance(), &clsBlowfish::Instance());
}

TEST(clsBlowfish, CallerVariablesAreEmptied) {
    clsBlowfish bf;
    QString text = QStringLiteral("abc"), key = QStringLiteral("k");
    // With true the call empties both the text and the key it was given, so the decipher needs
    // fresh copies of the stored text and the same key.
    const QString stored = bf.EncryptString(text, key, true);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(key.isEmpty());
    QString again = stored, sameKey = QStringLiteral("k");
    EXPECT_EQ(bf.DecryptString(again, sameKey, true), QStringLiteral("abc"));
}

TEST(clsBlowfish, DamagedCipherTextGivesSomethingElseWithoutError) {
    clsBlowfish bf;
    const QString password = QStringLiteral("secret");
    QString stored = enc(bf, password);
    // Losing the last character must only yield some other text, not the password.
    stored.chop(1);
    EXPECT_NE(dec(bf, stored), password);
    // A length field out of range leaves header and padding in the result.
    QByteArray bytes = "abc";
    bf.EncryptByte(bytes);
    // Eight zero bytes after the 16 cipher bytes of "abc" make a 24-byte input that the decrypt
    // does not cut back to the three text bytes.
    bytes.append(QByteArray(8, '\0'));
    bf.DecryptByte(bytes);
    EXPECT_EQ(bytes.size(), 24);
    QByteArray empty;
    // An empty input stays empty.
    bf.DecryptByte(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(clsBlowfish, LayoutKeepsHeaderWordsBelowTwoToThe31) {
    // Repeated 64 times so that header words that vary between calls are checked on many samples,
    // not on one.
    for (int i = 0; i < 64; ++i) {
        const QByteArray laid = clsBlowfish::Layout("abc");
        ASSERT_EQ(laid.size(), 16);
        // Bytes 3 and 7 are the top bytes of the two 4-byte header words, so a clear top bit keeps
        // each word below 2^31.
        EXPECT_EQ(uchar(laid[3]) & 0x80, 0);
        EXPECT_EQ(uchar(laid[7]) & 0x80, 0);
        // After the header come the text length as a 32-bit word and the text padded with zeros to
        // the 8-byte boundary, 16 bytes in all.
        EXPECT_EQ(laid.mid(8), QByteArray("\x03\x00\x00\x00"
                                          "abc\x00",
                                          8));
    }
}

TEST(clsBlowfish, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    clsBlowfish bf;
    // A character the code page cannot hold comes back as '?', while its neighbours pass
    // unchanged.
    EXPECT_EQ(dec(bf, enc(bf, QStringLiteral("a\u4e2db"))), QStringLiteral("a?b"));
}

TEST(clsBlowfish, KeyChangesTheCipherAndResetsWithTheEmptyKey) {
    clsBlowfish keyed, plain;
    keyed.SetKey(QStringLiteral("workroom"));
    QByteArray bytes = "same text";
    keyed.EncryptByte(bytes);
    QByteArray copy = bytes;
    // A fresh instance without the key must read the keyed cipher as something else, while the
    // keyed instance reads it back.
    plain.DecryptByte(copy);
    EXPECT_NE(copy, QByteArray("same text"));
    keyed.DecryptByte(bytes);
    EXPECT_EQ(bytes, QByteArray("same text"));
    // Setting the empty key returns the instance to the same cipher as a fresh one, so the fresh
    // instance can now read its output.
    keyed.SetKey(QString());
    QByteArray again = "same text";
    keyed.EncryptByte(again);
    plain.DecryptByte(again);
    EXPECT_EQ(again, QByteArray("same text"));
}

TEST(clsBlowfish, Base64BreaksLinesAfterEvery76Characters) {
    clsBlowfish bf;
    const QString crlf = QStringLiteral("\r\n");
    const struct {
        int bytes;
        QList<int> lines; // lengths of the lines, each but a short last one ended by CR LF
        bool endsWithBreak;
    } cases[] = {{0, {}, false}, {57, {76}, false}, {58, {76, 4}, false}, {114, {76, 76}, true}};
    for (const auto& c : cases) {
        // Bytes of i*7 keep the input from being one repeated value. 57 bytes make exactly 76
        // characters (one full line), 58 start a second line of 4, and 114 fill two lines with a
        // break after the second.
        QByteArray input(c.bytes, '\0');
        for (int i = 0; i < c.bytes; ++i)
            input[i] = char(i * 7);
        const QString text = bf.EncodeArray64(input);
        QStringList lines = text.split(crlf);
        // A break at the very end leaves an empty last piece after the split, so it is dropped
        // before the lengths are counted.
        if (text.endsWith(crlf))
            lines.removeLast();
        QList<int> lengths;
        for (const QString& l : lines)
            if (!l.isEmpty())
                lengths << int(l.size());
        EXPECT_EQ(lengths, c.lines) << c.bytes;
        EXPECT_EQ(text.endsWith(crlf), c.endsWithBreak) << c.bytes;
        // Decoding must return the exact bytes, whatever breaks the encoding put in.
        EXPECT_EQ(bf.DecodeArray64(text), input) << c.bytes;
    }
    // Empty text encodes to empty text, and a round trip keeps the non-ASCII character.
    EXPECT_EQ(bf.Encode64(QString()), QString());
    EXPECT_EQ(bf.Decode64(bf.Encode64(QStringLiteral("Caf\u00e9"))), QStringLiteral("Caf\u00e9"));
}

class BlowfishFiles : public ProgramFolderTest {};

TEST_F(BlowfishFiles, FilesRoundTripAndRefuseWithoutOverwrite) {
    clsBlowfish bf;
    QFile source(path(QStringLiteral("plain.txt")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(QByteArray(5000, 'q'));
    source.close();
    // Records every Progress signal across both round trips, so its range can be checked
    // afterwards.
    QSignalSpy progress(&bf, &clsBlowfish::Progress);

    // The first pass writes binary cipher text and the second Base64, both to the same files.
    // Overwrite is true, so the second pass replaces the first pass's output.
    for (bool in64 : {false, true}) {
        QString in = path(QStringLiteral("plain.txt")), out = path(QStringLiteral("cipher.bin")), key;
        ASSERT_TRUE(bf.EncryptFile(in, out, true, key, in64));
        // The file call also empties the caller's input path variable.
        EXPECT_TRUE(in.isEmpty());
        QString cin = path(QStringLiteral("cipher.bin")), cout = path(QStringLiteral("back.txt"));
        ASSERT_TRUE(bf.DecryptFile(cin, cout, true, key, in64));
        QFile back(path(QStringLiteral("back.txt")));
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        EXPECT_EQ(back.readAll(), QByteArray(5000, 'q'));
    }
    // Progress runs as a percentage: the first report is 0 and the last 100.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first().at(0).toInt(), 0);
    EXPECT_EQ(progress.last().at(0).toInt(), 100);

    QString in = path(QStringLiteral("plain.txt")), out = path(QStringLiteral("back.txt")), key;
    // back.txt exists from the loop, so with overwrite false the encryption is refused.
    EXPECT_FALSE(bf.EncryptFile(in, out, false, key, false));
    QString missing = path(QStringLiteral("none.txt")), other = path(QStringLiteral("x.txt"));
    // A missing input file makes the call fail.
    EXPECT_FALSE(bf.DecryptFile(missing, other, true, key, false));
    // A file that is no cipher text is refused and writes nothing.
    EXPECT_FALSE(bf.DecryptFile(in, other, true, key, false));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.txt"))));
}

// On a full disk the write only fails when it is flushed: the operation reports the failure
// and the file that was there before is kept whole.
TEST_F(BlowfishFiles, AWriteTheDiskCannotHoldFailsAndKeepsTheOldFile) {
    clsBlowfish bf;
    const QByteArray old(200, 'o');
    // Each of the three files starts with 200 bytes, more than the 50-byte limit set below, so
    // every later write would exceed it.
    for (const char* name : {"plain.txt", "cipher.bin", "back.txt"}) {
        QFile f(path(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    QString in = path(QStringLiteral("plain.txt")), out = path(QStringLiteral("cipher.bin")), key;
    // Makes a real Base64 cipher file before the limit is set, so the decrypt case has valid
    // input.
    ASSERT_TRUE(bf.EncryptFile(in, out, true, key, true));
    const auto contents = [&](const char* name) {
        QFile f(path(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot be read)");
    };
    const QByteArray cipher = contents("cipher.bin");
    const struct {
        const char* name;
        bool encrypt;
        const char* from;
        const char* to;
    } cases[] = {{"encrypt", true, "plain.txt", "cipher.bin"}, {"decrypt", false, "cipher.bin", "back.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The target's contents are taken before the attempt, so a truncation or partial write
        // shows as a difference.
        const QByteArray before = contents(c.to);
        QString from = path(QString::fromLatin1(c.from)), to = path(QString::fromLatin1(c.to)), k;
        bool done = true;
        {
            // The limit holds only inside this block, so the checks after it can read the files
            // freely.
            test::FileSizeLimit full(50);
            ASSERT_TRUE(full.active());
            done =
                c.encrypt ? bf.EncryptFile(from, to, true, k, true) : bf.DecryptFile(from, to, true, k, true);
        }
        EXPECT_FALSE(done);
        EXPECT_EQ(contents(c.to), before);
    }
    // The encrypt case must leave the earlier good cipher file, and the decrypt case must leave
    // the old 200 bytes of back.txt.
    EXPECT_EQ(contents("cipher.bin"), cipher);
    EXPECT_EQ(contents("back.txt"), old);
    // Exactly the three files remain, hidden ones counted, so no side file from the failed writes
    // is left in the folder.
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

} // namespace
