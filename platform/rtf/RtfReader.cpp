// One-pass RTF reader: a tokenizer over the input, a stack of group states and a cursor
// that receives text runs and paragraphs.
#include "platform/Geometry.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfCodepages.h"

#include <QSet>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lx {

namespace {

// clang-format off
enum class Kw : uint8_t {
    None,
    // destinations
    Skip, FontTable, ColorTable, Upr, Ud,
    // document
    Ansi, Mac, Pc, Pca, AnsiCpg, Deff, Uc, U, Bin,
    // font table
    F, FCharset, Cpg, Red, Green, Blue,
    // characters
    Par, Line, Tab, Cell, Emdash, Endash, Emspace, Enspace, Qmspace, Bullet, Lquote, Rquote,
    Ldblquote, Rdblquote, Zwj, Zwnj, Ltrmark, Rtlmark,
    // character formats
    Plain, B, I, Ul, UlNone, Strike, Super, Sub, NoSuperSub, Fs, Cf, Highlight, Caps, Scaps, V,
    // paragraph formats
    Pard, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa,
};
// clang-format on

// clang-format off
const std::unordered_map<std::string_view, Kw>& keywords()
{
    // Built once, on the first call, by a lambda; the static local makes that initialisation
    // happen a single time. The keys are views of string literals, which live as long as the
    // program.
    static const std::unordered_map<std::string_view, Kw> table = [] {
        // Several words share one keyword: \sect, \page, \column, \row and \nestrow all end a
        // paragraph, \cell and \nestcell give a tab, and \cb and \chcbpat act as \highlight.
        std::unordered_map<std::string_view, Kw> t = {
            {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColorTable}, {"upr", Kw::Upr}, {"ud", Kw::Ud},
            {"ansi", Kw::Ansi}, {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"pca", Kw::Pca}, {"ansicpg", Kw::AnsiCpg},
            {"deff", Kw::Deff}, {"uc", Kw::Uc}, {"u", Kw::U}, {"bin", Kw::Bin},
            {"f", Kw::F}, {"fcharset", Kw::FCharset}, {"cpg", Kw::Cpg},
            {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
            {"par", Kw::Par}, {"sect", Kw::Par}, {"page", Kw::Par}, {"column", Kw::Par}, {"row", Kw::Par},
            {"nestrow", Kw::Par}, {"line", Kw::Line}, {"tab", Kw::Tab}, {"cell", Kw::Cell}, {"nestcell", Kw::Cell},
            {"emdash", Kw::Emdash}, {"endash", Kw::Endash}, {"emspace", Kw::Emspace}, {"enspace", Kw::Enspace},
            {"qmspace", Kw::Qmspace}, {"bullet", Kw::Bullet}, {"lquote", Kw::Lquote}, {"rquote", Kw::Rquote},
            {"ldblquote", Kw::Ldblquote}, {"rdblquote", Kw::Rdblquote}, {"zwj", Kw::Zwj}, {"zwnj", Kw::Zwnj},
            {"ltrmark", Kw::Ltrmark}, {"rtlmark", Kw::Rtlmark},
            {"plain", Kw::Plain}, {"b", Kw::B}, {"i", Kw::I}, {"ul", Kw::Ul}, {"ulnone", Kw::UlNone},
            {"strike", Kw::Strike}, {"striked", Kw::Strike}, {"super", Kw::Super}, {"sub", Kw::Sub},
            {"nosupersub", Kw::NoSuperSub}, {"fs", Kw::Fs}, {"cf", Kw::Cf}, {"highlight", Kw::Highlight},
            {"cb", Kw::Highlight}, {"chcbpat", Kw::Highlight}, {"caps", Kw::Caps}, {"scaps", Kw::Scaps},
            {"v", Kw::V},
            {"pard", Kw::Pard}, {"ql", Kw::Ql}, {"qc", Kw::Qc}, {"qr", Kw::Qr}, {"qj", Kw::Qj},
            {"li", Kw::Li}, {"ri", Kw::Ri}, {"fi", Kw::Fi}, {"sb", Kw::Sb}, {"sa", Kw::Sa},
        };
        // Underline styles are all shown as a plain underline.
        for (std::string_view w : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                                   "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
                                   "ulwave"})
            t.emplace(w, Kw::Ul);
        // Destinations whose content is not text of the document.
        for (std::string_view w :
             {"stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
              "footerr", "footerf", "footnote", "annotation", "fldinst", "private", "pn", "pgdsctbl", "listtable",
              "listoverridetable", "revtbl", "rsidtbl", "filetbl", "xmlnstbl", "mmathPr", "themedata",
              "colorschememapping", "latentstyles", "datastore", "generator", "nonshppict", "shpinst", "objdata",
              "txe", "xe", "tc", "rxe", "bkmkstart", "bkmkend", "atnid", "atnauthor", "atnref", "atntime", "atndate",
              "atnicn", "atrfstart", "atrfend", "template", "userprops", "docvar", "ftnsep", "ftnsepc", "ftncn",
              "aftnsep", "aftnsepc", "aftncn", "fchars", "lchars", "pnseclvl", "pntxta", "pntxtb", "picprop",
              "blipuid", "sp", "sn", "sv", "title", "subject", "author", "operator", "keywords", "comment",
              "doccomm", "hlinkbase", "password", "passwordhash", "protusertbl", "wgrffmtfilter", "fontemb",
              "fontfile", "falt", "panose", "leveltext", "levelnumbers", "listname", "liststylename",
              "formfield", "datafield", "mhtmltag", "htmltag", "factoidname", "pxe", "ebcstart", "ebcend",
              "bkmkcolf", "bkmkcoll", "oleclsid", "result", "macpict", "pmmetafile", "wmetafile", "dibitmap",
              "wbitmap", "shppict", "do", "background", "gridtbl", "oldcprops", "oldpprops", "oldsprops",
              "oldtprops", "tblstylesheet", "defchp", "defpap", "xform", "ipgp", "category", "company", "manager",
              "nextfile", "printim", "revtim", "creatim", "buptim"})
            t.emplace(w, Kw::Skip);
        // The table is returned by value into the static, so the loops above add to the same map
        // the literal list started.
        return t;
    }();
    return table;
}
// clang-format on

enum class Dest : uint8_t { Text, Skip, FontTable, ColorTable, Upr };

// Compared with == in prepareRun() to decide whether the pending text needs a new run; the
// defaults are also what \plain restores.
struct CharState {
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    bool caps = false, smallCaps = false;
    uint8_t script = 0; // 0 normal, 1 superscript, 2 subscript
    // codepageOf() and charFormat() look up defaultFont_ in place of -1, so text with no \f uses
    // the \deff font.
    int font = -1;      // -1: the default font (\deff)
    int halfPoints = 0; // 0: the document's default size
    // charFormat() sets no colour for index 0, for an index past the colour table or for an entry
    // stated without values.
    int fg = 0, bg = 0; // colour table indexes, 0 automatic
    bool operator==(const CharState&) const = default;
};

// Turned into a QTextBlockFormat by blockFormat(); a field left at 0 sets nothing, so the block
// keeps Qt's default for it.
struct ParaState {
    uint8_t align = 0;                                         // 0 not stated, 1 left, 2 centre, 3 right, 4 justified
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
};

// Each '{' pushes a copy of the top group and each '}' pops it, so formats set inside a group last
// until its closing brace.
struct Group {
    CharState chr;
    ParaState para;
    Dest dest = Dest::Text;
    Dest outer = Dest::Text; // the destination outside an \upr group
    int uc = 1;
};

struct Font {
    QString name;
    int codepage = 0; // 0: the document's code page
};

// Colour indexes and font-table entries are capped at this count.
constexpr int MaxTableEntries = 32767; // RTF indexes are 16-bit
constexpr int MaxTwips = 31680;        // 22 inches

// Unit is char for QByteArray input and char16_t for QStringView input. Only with one-byte units
// are bytes from 0x80 up decoded through a code page.
template <typename Unit>
class Reader {
public:
    // The stack starts with one entry, the state outside every brace, so the "{\rtf" group is the
    // second entry; closeGroup() relies on that count.
    Reader(const Unit* data, qsizetype size, QTextCursor& cursor, bool wholeDocument)
        : data_(data), size_(size), cursor_(cursor), wholeDocument_(wholeDocument)
    {
        stack_.reserve(64);
        stack_.emplace_back();
    }

    // Each pass consumes one unit; control() and symbol() consume any further units their token
    // needs. finish() runs even on truncated input, so pending text and a pending paragraph are
    // still written.
    void run()
    {
        while (pos_ < size_ && !finished_) {
            const char32_t c = at(pos_++);
            switch (c) {
            case '{': openGroup(); break;
            case '}': closeGroup(); break;
            case '\\': control(); break;
            // Line ends in RTF source are not text; a backslash followed by a line end reaches
            // symbol() instead and makes a paragraph.
            case '\r':
            case '\n':
            case 0: break;
            default: character(c); break;
            }
        }
        finish();
    }

private:
    Group& top() { return stack_.back(); }
    char32_t at(qsizetype i) const
    {
        if constexpr (sizeof(Unit) == 1)
            return static_cast<unsigned char>(data_[i]);
        else
            return static_cast<char32_t>(data_[i]);
    }
    // While overflow_ is above 0 the top entry belongs to an outer group, so everything read is
    // reported as skipped.
    Dest dest() const { return overflow_ > 0 ? Dest::Skip : stack_.back().dest; }

    static bool isLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
    static int hexValue(char32_t c)
    {
        if (c >= '0' && c <= '9')
            return int(c - '0');
        if (c >= 'a' && c <= 'f')
            return int(c - 'a' + 10);
        if (c >= 'A' && c <= 'F')
            return int(c - 'A' + 10);
        return -1;
    }

    // ---- groups

    void openGroup()
    {
        skip_ = 0;
        // Once the stack holds more than MaxRtfDepth entries, further braces only count up
        // overflow_, and the matching '}' count it down before any entry is popped again.
        if (overflow_ > 0 || int(stack_.size()) > MaxRtfDepth) {
            ++overflow_;
            return;
        }
        // The copy inherits character, paragraph and destination state from the enclosing group.
        Group child = top();
        if (child.dest == Dest::Upr)
            child.dest = Dest::Skip; // the ANSI version; {\*\ud ...} brings back the outer one
        stack_.push_back(child);
    }

    void closeGroup()
    {
        skip_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        // A font entry that ends with its group and no ';', as in "{\f0 Arial}", is stored here.
        if (top().dest == Dest::FontTable)
            commitFont();
        // A stack of 2 means the "{\rtf" group is closing, and 1 means a stray '}' at the outside;
        // either ends reading, and the outermost entry is never popped, so top() always has an
        // entry.
        if (stack_.size() <= 2) { // the document group ends the document
            // Kept for finish(), which gives this format to the last paragraph when no \par closed
            // it.
            finalPara_ = top().para;
            rootClosed_ = true;
            finished_ = true;
            return;
        }
        stack_.pop_back();
    }

    // ---- control words and symbols

    void control()
    {
        // A backslash at the very end of the input is dropped.
        if (pos_ >= size_)
            return;
        const char32_t c = at(pos_);
        if (!isLetter(c)) {
            ++pos_;
            symbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < size_ && isLetter(at(pos_)))
            ++pos_;
        const qsizetype len = pos_ - start;
        // Words longer than 32 letters are not copied; their parameter is still consumed below,
        // and the word is then ignored.
        char name[33];
        if (len <= 32)
            for (qsizetype k = 0; k < len; ++k)
                name[k] = char(at(start + k));
        bool negative = false;
        // A '-' is a sign only when a digit follows; otherwise it stays in the input and is read
        // as text.
        if (pos_ + 1 < size_ && at(pos_) == '-' && isDigit(at(pos_ + 1))) {
            negative = true;
            ++pos_;
        }
        bool hasParam = false;
        long long value = 0;
        while (pos_ < size_ && isDigit(at(pos_))) {
            hasParam = true;
            // Example: "\fs99999999999" stops growing at INT_MAX; a negative sign then gives
            // -INT_MAX, which still fits an int.
            if (value < INT_MAX) // saturates: "\fs99999999999" is as large as a number gets
                value = std::min<long long>(value * 10 + int(at(pos_) - '0'), INT_MAX);
            ++pos_;
        }
        // One space after a control word is its delimiter and is consumed; a second space is text.
        if (pos_ < size_ && at(pos_) == ' ')
            ++pos_;
        const int param = int(negative ? -value : value);
        if (len > 32)
            return; // longer than any control word: ignored
        const auto& table = keywords();
        const auto it = table.find(std::string_view(name, size_t(len)));
        word(it == table.end() ? Kw::None : it->second, hasParam, param);
    }

    void symbol(char32_t c)
    {
        // Up to two hex digits are read: "\'4" gives byte 4, and "\'" with no hex digit gives no
        // byte but still counts as one fallback character.
        if (c == '\'') {
            int byte = -1;
            if (pos_ < size_) {
                const int hi = hexValue(at(pos_));
                if (hi >= 0) {
                    ++pos_;
                    byte = hi;
                    if (pos_ < size_) {
                        const int lo = hexValue(at(pos_));
                        if (lo >= 0) {
                            ++pos_;
                            byte = hi * 16 + lo;
                        }
                    }
                }
            }
            if (skip_ > 0) {
                --skip_;
                return;
            }
            if (byte >= 0)
                textByte(char(byte));
            return;
        }
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        // Escaped braces and backslashes are text, not structure.
        case '}': textChar(char16_t(c)); break;
        case '~': textChar(0x00A0); break;
        case '-': textChar(0x00AD); break;
        case '_': textChar(0x2011); break;
        case '\r':
        case '\n': paragraph(); break;
        case '\t': textChar(u'\t'); break;
        case '*':
            if (overflow_ == 0)
                top().dest = Dest::Skip;
            break;
        default: break; // \: \| and unknown symbols
        }
    }

    void word(Kw kw, bool hasParam, int param)
    {
        // Handled before the fallback and overflow checks so the binary bytes are never parsed as
        // RTF, even inside skipped groups. The count is clamped to what is left, so pos_ never
        // passes size_.
        if (kw == Kw::Bin) {
            // The binary data follows at once; it is skipped in every destination.
            const qsizetype n = hasParam && param > 0 ? std::min<qsizetype>(param, size_ - pos_) : 0;
            pos_ += n;
            if (skip_ > 0)
                --skip_;
            return;
        }
        if (skip_ > 0) {
            --skip_;
            return;
        }
        // Inside overflowed groups no word changes any state.
        if (overflow_ > 0)
            return;
        Group& g = top();
        // "\b" and "\b1" turn a toggle on, "\b0" turns it off.
        const bool on = !hasParam || param != 0;
        switch (kw) {
        case Kw::None: return;
        // destinations
        case Kw::Skip: g.dest = Dest::Skip; return;
        // A second font table replaces the first.
        case Kw::FontTable:
            if (g.dest != Dest::Skip) {
                g.dest = Dest::FontTable;
                fonts_.clear();
                resetFontEntry();
            }
            return;
        case Kw::ColorTable:
            if (g.dest != Dest::Skip) {
                g.dest = Dest::ColorTable;
                colors_.clear();
                resetColorEntry();
            }
            return;
        // The group's own text then reaches no destination, and groups opened inside it start as
        // Skip (see openGroup).
        case Kw::Upr:
            if (g.dest != Dest::Skip && g.dest != Dest::Upr) {
                g.outer = g.dest;
                g.dest = Dest::Upr;
            }
            return;
        case Kw::Ud:
            if (stack_.size() >= 2 && stack_[stack_.size() - 2].dest == Dest::Upr)
                g.dest = stack_[stack_.size() - 2].outer;
            return;
        case Kw::U: {
            // Negative values are the upper half of 16 bits; anything else is no character.
            const int code = param < 0 ? param + 65536 : param;
            if (!hasParam || code < 0 || code > 0xFFFF)
                textChar(0xFFFD);
            else
                textChar(char16_t(code));
            // Set after the character is emitted, so the next uc characters, escapes or words are
            // dropped as its fallback.
            skip_ = g.uc; // the fallback for readers without Unicode follows
            return;
        }
        case Kw::Uc: g.uc = std::clamp(hasParam ? param : 1, 0, 16); return;
        default: break;
        }

        // Inside the font table only \f, \fcharset and \cpg matter; formatting words there are
        // ignored.
        if (g.dest == Dest::FontTable) {
            switch (kw) {
            case Kw::F:
                // A new \f stores the previous entry when that entry had no closing ';'.
                commitFont();
                fontNumber_ = param;
                return;
            // Character sets without a listed code page give 0, so the entry falls back to the
            // document's code page.
            case Kw::FCharset: fontCodepage_ = rtfdetail::codepageOfCharset(param); return;
            // A code page without a decoder is decoded as 1252 by CodepageDecoder::decode().
            case Kw::Cpg: fontCodepage_ = std::clamp(param, 0, 65535); return;
            default: return;
            }
        }
        if (g.dest == Dest::ColorTable) {
            switch (kw) {
            // colorStated_ tells "\red0\green0\blue0;" (black) from a bare ';' (automatic, stored
            // as an invalid QColor).
            case Kw::Red:
                red_ = std::clamp(param, 0, 255);
                colorStated_ = true;
                return;
            case Kw::Green:
                green_ = std::clamp(param, 0, 255);
                colorStated_ = true;
                return;
            case Kw::Blue:
                blue_ = std::clamp(param, 0, 255);
                colorStated_ = true;
                return;
            default: return;
            }
        }
        if (g.dest != Dest::Text)
            return;

        CharState& ch = g.chr;
        ParaState& pa = g.para;
        switch (kw) {
        // Document words count only in the text destination; \ansicpg takes a code page only when
        // it can be decoded, otherwise 1252.
        case Kw::Ansi: docCodepage_ = 1252; return;
        case Kw::Mac: docCodepage_ = 10000; return;
        case Kw::Pc: docCodepage_ = 437; return;
        case Kw::Pca: docCodepage_ = 850; return;
        case Kw::AnsiCpg: {
            const int cp = std::clamp(param, 0, 65535);
            docCodepage_ = codepages_.supports(cp) ? cp : 1252;
            return;
        }
        case Kw::Deff: defaultFont_ = param; return;
        case Kw::Par: paragraph(); return;
        // One character that breaks the line inside the same paragraph.
        case Kw::Line: textChar(QChar::LineSeparator); return;
        // Table cells become tabs, and rows, mapped to Par, become paragraphs.
        case Kw::Tab:
        case Kw::Cell: textChar(u'\t'); return;
        case Kw::Emdash: textChar(0x2014); return;
        case Kw::Endash: textChar(0x2013); return;
        case Kw::Emspace: textChar(0x2003); return;
        case Kw::Enspace: textChar(0x2002); return;
        case Kw::Qmspace: textChar(0x2005); return;
        case Kw::Bullet: textChar(0x2022); return;
        case Kw::Lquote: textChar(0x2018); return;
        case Kw::Rquote: textChar(0x2019); return;
        case Kw::Ldblquote: textChar(0x201C); return;
        case Kw::Rdblquote: textChar(0x201D); return;
        case Kw::Zwj: textChar(0x200D); return;
        case Kw::Zwnj: textChar(0x200C); return;
        case Kw::Ltrmark: textChar(0x200E); return;
        case Kw::Rtlmark: textChar(0x200F); return;
        // Resets font and size too, so text after \plain takes the \deff font and the document's
        // default size.
        case Kw::Plain: ch = CharState(); return;
        case Kw::B: ch.bold = on; return;
        case Kw::I: ch.italic = on; return;
        case Kw::Ul: ch.underline = on; return;
        case Kw::UlNone: ch.underline = false; return;
        case Kw::Strike: ch.strike = on; return;
        case Kw::Caps: ch.caps = on; return;
        case Kw::Scaps: ch.smallCaps = on; return;
        case Kw::V: ch.hidden = on; return;
        case Kw::Super: ch.script = 1; return;
        case Kw::Sub: ch.script = 2; return;
        case Kw::NoSuperSub: ch.script = 0; return;
        case Kw::F: ch.font = hasParam ? param : -1; return;
        // Example: \fs24 gives 24 half-points, 12 points; \fs0, a negative value or a missing
        // number gives 0, the default size; values above 3276 are capped.
        case Kw::Fs: ch.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : 0; return;
        case Kw::Cf: ch.fg = std::clamp(param, 0, MaxTableEntries); return;
        case Kw::Highlight: ch.bg = std::clamp(param, 0, MaxTableEntries); return;
        case Kw::Pard: pa = ParaState(); return;
        case Kw::Ql: pa.align = 1; return;
        case Kw::Qc: pa.align = 2; return;
        case Kw::Qr: pa.align = 3; return;
        case Kw::Qj: pa.align = 4; return;
        // Indents and spacings are twips clamped to MaxTwips; only \fi may be negative.
        case Kw::Li: pa.left = std::clamp(param, 0, MaxTwips); return;
        case Kw::Ri: pa.right = std::clamp(param, 0, MaxTwips); return;
        case Kw::Fi: pa.first = std::clamp(param, -MaxTwips, MaxTwips); return;
        case Kw::Sb: pa.before = std::clamp(param, 0, MaxTwips); return;
        case Kw::Sa: pa.after = std::clamp(param, 0, MaxTwips); return;
        default: return;
        }
    }

    // ---- text

    void character(char32_t c)
    {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        if (c == '\t') {
            textChar(u'\t');
            return;
        }
        // Other control characters in the source are dropped.
        if (c < 0x20)
            return;
        // In byte input, bytes from 0x80 up are decoded in the run's code page; in UTF-16 input,
        // units are taken as they are, surrogate halves one by one.
        if (sizeof(Unit) == 1 && c >= 0x80)
            textByte(char(c));
        else
            textChar(char16_t(c));
    }

    // Starts a new run when the format changed since the pending text began.
    bool prepareRun()
    {
        // False means the text is dropped: it is in a skipped group, a table-free non-text
        // destination or hidden by \v.
        if (overflow_ > 0)
            return false;
        const Group& g = top();
        if (g.dest != Dest::Text || g.chr.hidden)
            return false;
        // A pending paragraph break is inserted only here, once text follows it.
        commitParagraph();
        // Past the limit a paragraph keeps its last format: Qt lays out a paragraph in time
        // that grows with the square of its format changes.
        if (!(g.chr == run_) && runsInParagraph_ < MaxRtfRunsPerParagraph) {
            flushRun();
            run_ = g.chr;
            ++runsInParagraph_;
        }
        return true;
    }

    void textByte(char b)
    {
        const Dest d = dest();
        // Bytes of a font name are gathered raw and decoded later with the entry's \fcharset,
        // which may come after them.
        if (d == Dest::FontTable) {
            if (b == ';')
                commitFont();
            else
                fontBytes_.append(b);
            return;
        }
        // In the colour table only ';' matters; every other byte is ignored.
        if (d == Dest::ColorTable) {
            if (b == ';')
                commitColor();
            return;
        }
        if (!prepareRun())
            return;
        // ASCII is itself in every code page, except as the second byte of a double-byte one.
        if (static_cast<unsigned char>(b) < 0x80 && (pendingBytes_.isEmpty() || !doubleByte(codepageOf(run_.font)))) {
            // Pending bytes are decoded first so the text keeps its order.
            flushBytes();
            pendingText_.append(QChar(char16_t(b)));
        } else {
            // Bytes wait until ASCII or a new run, so multi-byte characters decode as whole
            // sequences.
            pendingBytes_.append(b);
        }
    }

    static bool doubleByte(int codepage) { return codepage == 932 || codepage == 936 || codepage == 949 || codepage == 950; }

    void textChar(char16_t c)
    {
        if (c < 0x80) {
            textByte(char(c));
            return;
        }
        const Dest d = dest();
        if (d == Dest::FontTable) {
            // Raw name bytes are decoded before the character is added, keeping the name in order.
            flushFontBytes();
            fontName_.append(QChar(c));
            return;
        }
        if (prepareRun()) {
            flushBytes();
            pendingText_.append(QChar(c));
        }
    }

    // A font's own code page wins; a font without one, or no such font, uses the document's.
    int codepageOf(int fontNumber) const
    {
        const auto it = fonts_.find(fontNumber < 0 ? defaultFont_ : fontNumber);
        return it != fonts_.end() && it->second.codepage != 0 ? it->second.codepage : docCodepage_;
    }

    // prepareRun() flushes before run_ changes, so these bytes are always decoded with the font of
    // the run they belong to.
    void flushBytes()
    {
        if (pendingBytes_.isEmpty())
            return;
        pendingText_ += codepages_.decode(pendingBytes_, codepageOf(run_.font));
        pendingBytes_.clear();
    }

    // Characters a QTextDocument would take for structure (line ends), and NUL, never reach
    // it; the other controls (form feed, vertical tab ...) are text like any other.
    static void sanitize(QString& s)
    {
        // Compacts in place: out never passes k, so each write lands on a unit already read.
        const qsizetype n = s.size();
        QChar* p = s.data();
        qsizetype out = 0;
        for (qsizetype k = 0; k < n; ++k) {
            char16_t c = p[k].unicode();
            if (c == 0 || c == u'\n' || c == u'\r')
                continue;
            // A valid surrogate pair is kept whole; a lone half becomes U+FFFD.
            if (QChar::isHighSurrogate(c)) {
                if (k + 1 < n && QChar::isLowSurrogate(p[k + 1].unicode())) {
                    p[out++] = p[k];
                    p[out++] = p[k + 1];
                    ++k;
                    continue;
                }
                c = 0xFFFD;
            } else if (QChar::isLowSurrogate(c) || c == QChar::ParagraphSeparator || c == 0xFDD0 || c == 0xFDD1
                       || c == QChar::ObjectReplacementCharacter) {
                c = 0xFFFD;
            }
            p[out++] = QChar(c);
        }
        s.truncate(out);
    }

    // Empty text inserts nothing, so a run with no characters leaves no trace in the document.
    void flushRun()
    {
        flushBytes();
        if (pendingText_.isEmpty())
            return;
        sanitize(pendingText_);
        cursor_.insertText(pendingText_, charFormat(run_));
        pendingText_.clear();
    }

    // A paragraph end takes effect when something follows it: a document's last \par ends
    // its last paragraph, as word processors write it, and opens no empty one.
    void paragraph()
    {
        // A \par inside a table or a skipped group is ignored.
        if (dest() != Dest::Text)
            return;
        flushRun();
        // An earlier pending break is committed first, so "\par\par" leaves one empty paragraph
        // between.
        commitParagraph();
        parPending_ = true;
        // The formats are taken at the \par, since a \pard after it belongs to the next paragraph.
        pendingBlock_ = blockFormat(top().para);
        pendingBlockChar_ = charFormat(top().chr);
    }

    void commitParagraph()
    {
        if (!parPending_)
            return;
        parPending_ = false;
        // The ended block takes the RTF's format and the new block takes the host's: when
        // inserting mid-paragraph, the text after the cursor moves into the new block with its own
        // format.
        const QTextBlockFormat host = cursor_.blockFormat();
        // Compared first so an equal format is not set again.
        if (pendingBlock_ != host)
            cursor_.setBlockFormat(pendingBlock_);
        // pendingBlockChar_ becomes the new block's character format, the one an empty paragraph
        // shows.
        cursor_.insertBlock(host, pendingBlockChar_);
        runsInParagraph_ = 0;
    }

    // Flushes text still pending, then sets the last paragraph's format by how reading ended.
    void finish()
    {
        flushRun();
        // When inserting, a trailing \par gives a real paragraph break.
        if (!wholeDocument_) {
            commitParagraph(); // pasted text that ends with \par ends with a paragraph break
        } else if (parPending_) {
            cursor_.setBlockFormat(pendingBlock_);
        } else {
            // Without a trailing \par the format in effect when the document group closed is used,
            // or the top group's when the input was truncated.
            cursor_.setBlockFormat(blockFormat(rootClosed_ ? finalPara_ : top().para));
        }
    }

    // ---- tables

    void resetFontEntry()
    {
        // INT_MIN means no \f yet; commitFont() stores nothing for it, so a stray ';' adds no
        // entry.
        fontNumber_ = INT_MIN;
        fontCodepage_ = 0;
        fontBytes_.clear();
        fontName_.clear();
    }

    void flushFontBytes()
    {
        if (fontBytes_.isEmpty())
            return;
        fontName_ += codepages_.decode(fontBytes_, fontCodepage_ ? fontCodepage_ : docCodepage_);
        fontBytes_.clear();
    }

    void commitFont()
    {
        flushFontBytes();
        // Past the cap, new numbers are dropped but numbers already in the table may still be
        // redefined.
        if (fontNumber_ != INT_MIN && (fonts_.size() < size_t(MaxTableEntries) || fonts_.count(fontNumber_))) {
            QString name = fontName_.trimmed();
            sanitize(name);
            // A later entry with the same number replaces the earlier one.
            fonts_[fontNumber_] = Font{name, fontCodepage_};
        }
        resetFontEntry();
    }

    void resetColorEntry()
    {
        red_ = green_ = blue_ = 0;
        colorStated_ = false;
    }

    void commitColor()
    {
        // Entries are indexed in the order their ';' appears; the usual leading bare ';' is index
        // 0, which charFormat() never uses.
        if (colors_.size() < size_t(MaxTableEntries))
            colors_.push_back(colorStated_ ? QColor(red_, green_, blue_) : QColor());
        resetColorEntry();
    }

    // ---- formats

    QTextCharFormat charFormat(const CharState& s)
    {
        // Only what the RTF stated is set, so everything else comes from the document's default
        // format.
        QTextCharFormat f;
        if (s.bold)
            f.setFontWeight(QFont::Bold);
        if (s.italic)
            f.setFontItalic(true);
        if (s.underline)
            f.setFontUnderline(true);
        if (s.strike)
            f.setFontStrikeOut(true);
        // \caps wins over \scaps when both are on.
        if (s.caps)
            f.setFontCapitalization(QFont::AllUppercase);
        else if (s.smallCaps)
            f.setFontCapitalization(QFont::SmallCaps);
        if (s.script == 1)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (s.script == 2)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        const auto font = fonts_.find(s.font < 0 ? defaultFont_ : s.font);
        // useFamily() is asked only for fonts that have a name, so nameless entries do not use up
        // the family limit.
        if (font != fonts_.end() && !font->second.name.isEmpty() && useFamily(font->second.name))
            f.setFontFamilies(QStringList{font->second.name});
        // Example: \fs25 gives 12.5 points.
        if (s.halfPoints > 0)
            f.setFontPointSize(s.halfPoints / 2.0);
        if (s.fg > 0 && size_t(s.fg) < colors_.size() && colors_[size_t(s.fg)].isValid())
            f.setForeground(colors_[size_t(s.fg)]);
        if (s.bg > 0 && size_t(s.bg) < colors_.size() && colors_[size_t(s.bg)].isValid())
            f.setBackground(colors_[size_t(s.bg)]);
        return f;
    }

    // Qt finds a character format among those that differ only in their font family one
    // by one, so a document takes at most MaxRtfFonts families; text in any further font
    // shows in the default one.
    bool useFamily(const QString& family)
    {
        // Families already given to text are always accepted again.
        if (families_.contains(family))
            return true;
        if (families_.size() >= MaxRtfFonts)
            return false;
        families_.insert(family);
        return true;
    }

    // Twips are divided by TwipsPerPixel, so margins and indents are in pixels.
    static QTextBlockFormat blockFormat(const ParaState& p)
    {
        QTextBlockFormat f;
        switch (p.align) {
        case 1: f.setAlignment(Qt::AlignLeft); break;
        case 2: f.setAlignment(Qt::AlignHCenter); break;
        case 3: f.setAlignment(Qt::AlignRight); break;
        case 4: f.setAlignment(Qt::AlignJustify); break;
        default: break;
        }
        if (p.left)
            f.setLeftMargin(p.left / TwipsPerPixel);
        if (p.right)
            f.setRightMargin(p.right / TwipsPerPixel);
        if (p.first)
            f.setTextIndent(p.first / TwipsPerPixel);
        if (p.before)
            f.setTopMargin(p.before / TwipsPerPixel);
        if (p.after)
            f.setBottomMargin(p.after / TwipsPerPixel);
        return f;
    }

    const Unit* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    QTextCursor& cursor_;
    bool wholeDocument_;
    // Set when the document group closes; run() then stops, and anything after it is ignored.
    bool finished_ = false;
    bool rootClosed_ = false;
    ParaState finalPara_;

    std::vector<Group> stack_;
    qsizetype overflow_ = 0; // groups opened beyond MaxRtfDepth
    int skip_ = 0;           // fallback characters still to skip after \uN

    int docCodepage_ = 1252;
    // commitFont() never stores INT_MIN, so without \deff the lookup finds nothing and text
    // without \f gets no family.
    int defaultFont_ = INT_MIN;
    rtfdetail::CodepageDecoder codepages_;

    // Keyed by the RTF font number; numbers need not be contiguous.
    std::unordered_map<int, Font> fonts_;
    int fontNumber_ = INT_MIN;
    int fontCodepage_ = 0;
    QByteArray fontBytes_;
    QString fontName_;

    QSet<QString> families_; // the font families given to text so far

    std::vector<QColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorStated_ = false;

    // A \par that is not yet in the document; commitParagraph() or finish() applies it.
    bool parPending_ = false;
    QTextBlockFormat pendingBlock_;
    QTextCharFormat pendingBlockChar_;

    // The format of pendingText_ and pendingBytes_, compared with the group's state for each new
    // character.
    CharState run_;
    int runsInParagraph_ = 0; // format changes in the paragraph being read
    QByteArray pendingBytes_;
    QString pendingText_;
};

// One edit block holds the removal of the selection and the inserted text, which makes a single
// undo step.
template <typename Unit>
void read(QTextCursor& cursor, const Unit* data, qsizetype size, bool wholeDocument)
{
    cursor.beginEditBlock();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    Reader<Unit>(data, size, cursor, wholeDocument).run();
    cursor.endEditBlock();
}

template <typename Unit>
void readDocument(QTextDocument& document, const Unit* data, qsizetype size)
{
    // A loaded document starts a new history; recording the load would only cost memory.
    const bool undo = document.isUndoRedoEnabled();
    // Undo is turned off only for the load and restored after, so the loaded text is not recorded.
    document.setUndoRedoEnabled(false);
    // clear() leaves one empty block, which the cursor starts in.
    document.clear();
    QTextCursor cursor(&document);
    read(cursor, data, size, true);
    document.setUndoRedoEnabled(undo);
}

} // namespace

bool isRtf(const QByteArray& data) { return data.startsWith("{\\rtf"); }
bool isRtf(QStringView text) { return text.startsWith(u"{\\rtf"); }

// The QByteArray overload reads one-byte units and the QStringView overload UTF-16 units, which
// changes how characters above 0x7F are taken.
void readRtf(QTextDocument& document, const QByteArray& rtf) { readDocument(document, rtf.constData(), rtf.size()); }
void readRtf(QTextDocument& document, QStringView rtf) { readDocument(document, rtf.utf16(), rtf.size()); }

void insertRtf(QTextCursor& cursor, const QByteArray& rtf)
{
    // A null cursor has no document, so nothing is read.
    if (!cursor.isNull())
        read(cursor, rtf.constData(), rtf.size(), false);
}

void insertRtf(QTextCursor& cursor, QStringView rtf)
{
    if (!cursor.isNull())
        read(cursor, rtf.utf16(), rtf.size(), false);
}

} // namespace lx
