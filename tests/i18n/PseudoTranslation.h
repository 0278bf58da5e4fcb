#pragma once
// A pseudo-translation for layout tests: every text 40 % longer than its
// English source, its letters accented, its place markers (%1, %n), access
// keys, line breaks and trailing blanks kept. A window that holds it holds
// most real translations, and a text it leaves unchanged was never put
// through the translation system.
#include <QTranslator>

#include <cmath>

namespace hb::test {

class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QString text = QString::fromUtf8(source);
        // A date pattern is code, not words.
        if (QLatin1String(context) == QLatin1String("hb::Translations"))
            return text;
        return pseudo(text);
    }

    static QString pseudo(const QString& text) {
        static const QString plain = QStringLiteral("aeioucnyszAEIOUCNYSZ");
        static const QString accented = QString::fromUtf8("áéíöüçñýšžÁÉÍÖÜÇÑÝŠŽ");
        QString out;
        int letters = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // %1 .. %9 and %n stay as they are.
            if (c == u'%' && i + 1 < text.size() && (text[i + 1].isDigit() || text[i + 1] == u'n')) {
                out += c;
                out += text[++i];
                continue;
            }
            if (c.isLetter())
                ++letters;
            const qsizetype k = plain.indexOf(c);
            out += k >= 0 ? accented[k] : c;
        }
        if (letters == 0)
            return out;
        // The padding goes before trailing blanks, which join the text to
        // what follows it.
        qsizetype end = out.size();
        while (end > 0 && out[end - 1] == u' ')
            --end;
        const int pad = static_cast<int>(std::ceil(0.4 * static_cast<double>(text.size())));
        out.insert(end, QString(pad, QChar(0x0175))); // ŵ, a wide letter
        return out;
    }
};

} // namespace hb::test
