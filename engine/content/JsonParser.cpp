#include "engine/content/JsonParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/CharConv.h"

namespace engine::json {

namespace {

// Keeps pointers into the caller's text without copying it, so the text must outlive the parser.
class QuickParser {
public:
    explicit QuickParser(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    bool Document(Json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        // Anything but white space after the value is refused, so "1 2" fails.
        return _p == _end;
    }

private:
    const char* _p;
    const char* _end;

    void SkipSpace() {
        while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t'))
            ++_p;
    }

    bool Take(char c) {
        if (_p < _end && *_p == c) {
            ++_p;
            return true;
        }
        return false;
    }

    bool Word(std::string_view word) {
        // The length is compared first, so a text cut off in the middle of a word is not read past
        // its end. What follows the word is not checked here: in "truex" the x is refused by
        // whichever method called Value.
        if (size_t(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) return false;
        _p += word.size();
        return true;
    }

    // Depth counts open containers: Document passes 0, so the outermost object or array is at 1,
    // and plain values add nothing.
    bool Value(Json& out, int depth) {
        if (_p == _end) return false;
        switch (*_p) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                // Set before the word is checked, so the value means nothing when false is
                // returned.
                out = true;
                return Word("true");
            case 'f':
                out = false;
                return Word("false");
            case 'n':
                out = nullptr;
                return Word("null");
            default:
                // Any other character lands here too, and Number refuses it unless it is a minus
                // sign or a digit.
                return Number(out);
        }
    }

    bool Object(Json& out, int depth) {
        // Bounds the recursion, so deeply nested input fails here instead of exhausting the stack.
        if (depth > kMaxDepth) return false;
        ++_p;
        out = Json::object();
        // Members are added directly to the object's own container, and each value is parsed in
        // place there, without a temporary to copy.
        auto& members = out.get_ref<Json::object_t&>();
        SkipSpace();
        if (Take('}')) return true;
        for (;;) {
            std::string key;
            // String skips its first character unchecked, so the quote has to be confirmed here.
            // This also refuses a trailing comma, as in {"a":1,}.
            if (_p == _end || *_p != '"' || !String(key)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            // A repeated key keeps its first place and takes the later value, as the general parser does.
            auto placed = members.emplace(std::move(key), nullptr);
            // emplace leaves an existing member alone, and parsing into it then overwrites the
            // value: {"a":1,"a":2} ends with a as 2.
            if (!Value(placed.first->second, depth)) return false;
            SkipSpace();
            if (Take('}')) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

    bool Array(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++_p;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (Take(']')) return true;
        for (;;) {
            // The new element is filled in place. The reference holds during the nested call,
            // since that call adds only to its own containers. In [1,] the extra element meets the
            // bracket and Number fails.
            items.emplace_back();
            if (!Value(items.back(), depth)) return false;
            SkipSpace();
            if (Take(']')) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

    // A string at the opening quote. Control characters and malformed UTF-8 are refused, as JSON asks.
    bool String(std::string& out) {
        ++_p;
        // Start of the plain bytes not yet copied. They are appended in one go at an escape or the
        // closing quote: for ab\ncd, first ab, then the newline, then cd.
        const char* run = _p;
        for (;;) {
            if (_p == _end) return false;
            auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                out.append(run, _p);
                ++_p;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                out.append(run, _p);
                if (++_p == _end) return false;
                switch (*_p) {
                    case '"':
                        out += '"';
                        break;
                    case '\\':
                        out += '\\';
                        break;
                    case '/':
                        out += '/';
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'n':
                        out += '\n';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    default:
                        return false;  // "\u" and anything else: the general parser's business
                }
                // Steps over the escape letter, so the next run begins after it.
                run = ++_p;
            } else if (c < 0x80) {
                ++_p;
            } else if (!Utf8Sequence()) {
                return false;
            }
        }
    }

    // One well-formed multi-byte UTF-8 sequence at _p (no overlong forms, surrogates or code points past
    // U+10FFFF); moves past it.
    bool Utf8Sequence() {
        auto byte = [&](size_t i) { return static_cast<unsigned char>(_p[i]); };
        auto in = [](unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; };
        // The caller has already checked that this byte exists.
        const unsigned char lead = byte(0);
        size_t length = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
        if (in(lead, 0xC2, 0xDF)) {
            length = 2;
        } else if (in(lead, 0xE0, 0xEF)) {
            length = 3;
            // E0 80 80 would be an overlong form, so the second byte starts at A0 here. After ED
            // it stops at 9F, because ED A0 80 would be the surrogate U+D800.
            if (lead == 0xE0) lo = 0xA0;
            if (lead == 0xED) hi = 0x9F;
        } else if (in(lead, 0xF0, 0xF4)) {
            length = 4;
            if (lead == 0xF0) lo = 0x90;
            // F4 90 80 80 would be U+110000, one past the last code point.
            if (lead == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // The length test comes first, so the later bytes are read only when they exist.
        if (size_t(_end - _p) < length || !in(byte(1), lo, hi)) return false;
        for (size_t i = 2; i < length; ++i)
            if (!in(byte(i), 0x80, 0xBF)) return false;
        _p += length;
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? ; integers of up to 18 digits are kept whole, longer ones
    // are left to the general parser, which decides between a whole number and a double.
    bool Number(Json& out) {
        const char* start = _p;
        const bool negative = Take('-');
        const char* digits = _p;
        if (_p == _end || !IsDigit(*_p)) return false;
        // A leading zero stands alone: for 012 only the 0 is taken, and the digit check further
        // down refuses the rest.
        if (*_p == '0')
            ++_p;
        else
            SkipDigits();
        const size_t wholeDigits = size_t(_p - digits);
        bool fraction = false;
        if (Take('.')) {
            fraction = true;
            if (!SkipDigits()) return false;
        }
        if (_p < _end && (*_p == 'e' || *_p == 'E')) {
            fraction = true;
            ++_p;
            // At most one sign is taken, so in 1e+-5 the minus is left over and the digit check
            // fails.
            if (!Take('+')) Take('-');
            if (!SkipDigits()) return false;
        }
        if (_p < _end && IsDigit(*_p)) return false;  // a digit after a leading zero
        if (!fraction) {
            // The largest 18-digit number, 999999999999999999, fits a signed 64-bit integer, so
            // neither the sum below nor its negation can overflow.
            if (wholeDigits > 18) return false;
            std::uint64_t whole = 0;
            for (const char* d = digits; d < _p; ++d)
                whole = whole * 10 + std::uint64_t(*d - '0');
            // Whole numbers with a minus sign are stored as signed, all others as unsigned.
            if (negative)
                out = -static_cast<Json::number_integer_t>(whole);
            else
                out = static_cast<Json::number_unsigned_t>(whole);
            return true;
        }
        double value = 0;
        // Converts from the sign onwards and must use up exactly the characters scanned above;
        // results that are not finite are refused.
        auto [end, error] = FromChars(start, _p, value);
        if (error != std::errc() || end != _p || !std::isfinite(value)) return false;
        out = value;
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Tells whether at least one digit was there, which is how 1. and 1e are refused.
    bool SkipDigits() {
        const char* from = _p;
        while (_p < _end && IsDigit(*_p))
            ++_p;
        return _p != from;
    }
};

}  // namespace

// On false, out may already hold part of the document, so it must not be used as a result.
bool ParseQuickly(std::string_view text, Json& out) {
    return QuickParser(text).Document(out);
}

}  // namespace engine::json
