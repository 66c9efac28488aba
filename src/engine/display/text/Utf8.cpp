/*
 * Converts between UTF-8 and code points without ever failing: whatever is malformed comes out as
 * the replacement character. Decoding checks each lead byte with leadOf, which also narrows the
 * second byte, so no finished code point needs a range check.
 */
#include "engine/display/text/Utf8.h"

namespace engine {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the sequence a lead byte opens, and the range its second byte must fall in so that the code
/// point is neither overlong, a surrogate nor past U+10FFFF. 0 for a byte that cannot lead.
struct Lead {
    int length;
    unsigned char low;
    unsigned char high;
};

// The narrowed ranges shut out E0 9F BF (overlong U+07FF), ED A0 80 (surrogate U+D800) and F4 90
// 80 80 (U+110000).
Lead leadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (byte == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    // Must come before the general three-byte range below, which includes this byte.
    if (byte == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (byte == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (byte == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out.push_back(byte);
            ++i;
            continue;
        }
        const Lead lead = leadOf(byte);
        if (lead.length == 0) {
            out.push_back(REPLACEMENT_CHARACTER);
            ++i;
            continue;
        }
        // Keeps the lead's payload bits. For E2 82 AC the mask is 0x0F, leaving 2; the next bytes
        // add six bits each, giving U+20AC.
        char32_t code = byte & (0xFF >> (lead.length + 1));
        std::size_t next = i + 1;
        bool whole = true;
        for (int k = 1; k < lead.length; ++k, ++next) {
            // The 0 used past the end lies outside every allowed range, so a sequence cut short
            // counts as broken.
            const auto part = next < text.size() ? static_cast<unsigned char>(text[next]) : 0;
            const bool fits = k == 1 ? part >= lead.low && part <= lead.high : isContinuation(part);
            if (next >= text.size() || !fits) {
                whole = false;
                break;
            }
            code = (code << 6) | (part & 0x3F);
        }
        out.push_back(whole ? code : REPLACEMENT_CHARACTER);
        // After a break, next is at the offending byte, which is then decoded afresh: E2 82 41
        // gives U+FFFD and "A". It is at least i + 1, so the loop always advances.
        i = next;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t code : text) {
        // Surrogates and values past U+10FFFF have no valid UTF-8 form, so they are written as EF
        // BF BD.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            code = REPLACEMENT_CHARACTER;
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
