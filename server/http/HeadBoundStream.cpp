#include "server/http/HeadBoundStream.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

namespace server {

namespace {

/// A character that a field's name may hold: a letter or digit of ASCII, or one of a few marks. Any other, such as a
/// control character, a bracket or a letter beyond ASCII, is one that a proxy may trim, fold or read otherwise.
bool isTokenCharacter(char byte) {
    const auto c = static_cast<unsigned char>(byte);
    return c < 0x80 && (std::isalnum(c) != 0 || (c != '\0' && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr));
}

bool isFraming(const std::string& name) {
    return name == "content-length" || name == "transfer-encoding";
}

} // namespace

void HeadBoundStream::lift() {
    _left = std::numeric_limits<std::size_t>::max();
    _inHead = false;
}

ssize_t HeadBoundStream::read(char* buffer, size_t size) {
    // Asked for more once the head has used up all it may, or once it is refused.
    if (_left == 0) {
        _exhausted = true;
        return -1;
    }
    const ssize_t length = _source.read(buffer, std::min(size, _left));
    if (length <= 0)
        return length;
    _left -= static_cast<std::size_t>(length);
    if (_inHead && !std::all_of(buffer, buffer + length, [this](char byte) { return take(byte); })) {
        _left = 0;
        _exhausted = true;
        return -1;
    }
    return length;
}

bool HeadBoundStream::take(char byte) {
    const bool afterCr = _afterCr;
    _afterCr = byte == '\r';
    if (byte == '\0' || (afterCr && byte != '\n'))
        return false;
    if (byte == '\n')
        return afterCr && endLine();
    if (byte == '\r')
        return true;
    const bool blank = byte == ' ' || byte == '\t';
    if (_lineStart && blank)
        return false;
    _lineStart = false;
    if (_line == 0)
        return true;
    if (!_inValue) {
        _inValue = byte == ':';
        if (_inValue)
            return !_name.empty();
        if (!isTokenCharacter(byte))
            return false;
        _name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(byte))));
        return true;
    }
    // The library decodes a value's percent signs, which a proxy does not.
    const bool framing = isFraming(_name);
    if (framing && byte == '%')
        return false;
    if (framing && !blank)
        _value.push_back(byte);
    return true;
}

bool HeadBoundStream::endLine() {
    // The library passes over an empty length or transfer coding, which another reader of the head may not; any other
    // that is not plain is refused with the rest.
    const bool plain = !isFraming(_name) || !_value.empty();
    const bool named = _line == 0 || _lineStart || _inValue;
    ++_line;
    _lineStart = true;
    _inValue = false;
    _name.clear();
    _value.clear();
    return plain && named;
}

} // namespace server
