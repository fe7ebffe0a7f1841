#pragma once

#include <httplib.h>

#include <cstddef>
#include <string>

namespace server {

/// Ends the input of a request whose request line and headers go on for longer than they may, so that endless headers
/// cannot fill the memory, or that holds a line which the library would pass over or read otherwise than a proxy in
/// front of the server may: a line ended by a bare LF, a NUL, a line folded onto the one before, a field's name that is
/// not a token, and a length or transfer coding that is empty or holds a percent sign. The library then answers 400,
/// and the connection closes. The body has a limit of its own, and is not looked at.
class HeadBoundStream : public httplib::Stream {
public:
    HeadBoundStream(httplib::Stream& source, std::size_t maxHeadBytes) : _source(source), _left(maxHeadBytes) {}

    /// Once the headers have been read.
    void lift();
    /// The head went on for longer than it may, or was refused; the rest would be taken for the next request.
    bool exhausted() const { return _exhausted; }

    bool is_readable() const override { return _left > 0 && _source.is_readable(); }
    bool is_writable() const override { return _source.is_writable(); }
    ssize_t read(char* buffer, size_t size) override;
    ssize_t write(const char* buffer, size_t size) override { return _source.write(buffer, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { _source.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { _source.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return _source.socket(); }

private:
    /// False for a byte that makes the head one that is not read one way only.
    bool take(char byte);
    bool endLine();

    httplib::Stream& _source;
    std::size_t _left;
    bool _inHead = true;
    bool _exhausted = false;
    /// Of the head, the request line being 0.
    std::size_t _line = 0;
    bool _lineStart = true;
    bool _afterCr = false;
    bool _inValue = false;
    /// In lower case.
    std::string _name;
    std::string _value;
};

} // namespace server
