// The help documents shipped with the program.
#include "platform/rtf/RtfReader.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

TEST(HelpDocuments, EachReadsIntoADocument) {
    const QStringList names = {
        "General.RTF",       "Getting Started.RTF",    "Estimating and Orders.RTF", "Sales Invoicing.RTF",
        "Whats new.RTF",     "Suppliers Database.RTF", "Suppliers Books.RTF",       "Using Wizards.RTF",
        "Business Info.RTF", "pricing groups.RTF",
    };
    const QDir help(QStringLiteral(VELTORA_RESOURCES_DIR "/HELP"));
    // The folder must hold exactly as many files as the list names, so a document added to or
    // dropped from the resources fails here, before any named file is opened.
    EXPECT_EQ(help.entryList(QDir::Files, QDir::Name).size(), names.size()) << "only the documents named";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(help.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        EXPECT_TRUE(rtf::IsRtf(data));
        QTextDocument doc;
        rtf::Read(data, doc);
        // The reader must produce real content: more than 1000 characters once runs of whitespace
        // are collapsed, spread over more than five paragraphs.
        EXPECT_GT(doc.toPlainText().simplified().size(), 1000);
        EXPECT_GT(doc.blockCount(), 5);
        // Written in order: every group closed, nothing left over after the document.
        int depth = 0;
        // Brace depth is counted over the raw bytes; a backslash skips the byte after it, so
        // escaped braces such as \{ or \} and an escaped backslash are not mistaken for group
        // marks.
        for (qsizetype i = 0; i < data.size(); ++i) {
            if (data.at(i) == '\\')
                ++i;
            else if (data.at(i) == '{')
                ++depth;
            else if (data.at(i) == '}')
                --depth;
            // Asserted inside the loop so that the first close brace with no open group stops the
            // check at that byte.
            ASSERT_GE(depth, 0);
        }
        // A depth of zero at the end means every group opened was closed.
        EXPECT_EQ(depth, 0);
    }
}
