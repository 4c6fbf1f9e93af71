#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <array>

// A 64-bit block cipher of the Blowfish design in cipher-block chaining with a zero
// initial vector, and Base64 with CR LF after every 76 characters. A cipher text carries
// two random words, the plaintext length and zero padding before it is enciphered, so the
// same text never enciphers twice alike. Texts become bytes through Windows-1252 ("?" for
// a character the code page lacks).
//
// Without a key the initial tables are used as they are (words of pi, the S-boxes in this
// program's own order). A key-less cipher protects nothing, so user passwords are never
// stored through this class; they are kept as salted hashes (PasswordHash.h).
class clsBlowfish : public QObject {
    Q_OBJECT
public:
    clsBlowfish();

    // The one instance of the program, made on first use.
    static clsBlowfish& Instance();

    QString Decode64(const QString& sInput);
    QByteArray DecodeArray64(const QString& sInput);
    QString Encode64(const QString& sInput);
    // "" when the bytes cannot be encoded.
    QString EncodeArray64(const QByteArray& bytInput);

    // Assigns Key first when it is not ""; replaces the array by its cipher text.
    void EncryptByte(QByteArray& byteArray, const QString& Key = QString());
    // Assigns Key first when it is not ""; replaces the array by its plaintext. A damaged
    // cipher text is deciphered as far as it goes and reported to nobody; the result
    // then differs from any plaintext it came from.
    void DecryptByte(QByteArray& byteArray, const QString& Key = QString());

    // Both empty the caller's Text and Key before they return.
    QString EncryptString(QString& Text, QString& Key, bool OutputIn64);
    QString DecryptString(QString& Text, QString& Key, bool IsTextIn64);

    // Returns the tables to their initial contents, then expands a non-empty key into them.
    void SetKey(const QString& New_Value);

    // Whole files. False when InFile cannot be read, OutFile exists and may not be
    // overwritten, or anything on the way fails; OutFile is then left as it was. On
    // success InFile, OutFile and Key are emptied.
    bool EncryptFile(QString& InFile, QString& OutFile, bool Overwrite, QString& Key, bool OutputIn64);
    bool DecryptFile(QString& InFile, QString& OutFile, bool Overwrite, QString& Key, bool IsFileIn64);

    // The array as it is before enciphering: two random words from 0 to 2^31 - 1 and the
    // length, least significant byte first, the plaintext and zero padding to a multiple
    // of 8 that is at least length + 12.
    static QByteArray Layout(const QByteArray& plain);

Q_SIGNALS:
    // 0 at the first block, at every further whole percent of the array, 100 at the end.
    void Progress(int Percent);

private:
    quint32 f(quint32 x) const;
    void encipher(quint32& l, quint32& r) const;
    void decipher(quint32& l, quint32& r) const;
    void resetTables();
    // False when the cipher text is incomplete or its length field is out of range.
    bool decryptBytes(QByteArray& bytes);
    void progress(qsizetype position, qsizetype total, int& lastPercent);

    std::array<quint32, 18> m_p;
    std::array<std::array<quint32, 256>, 4> m_s;
    QString m_key;
};
