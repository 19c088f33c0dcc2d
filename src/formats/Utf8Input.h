#pragma once

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// The UTF-8 byte order mark, with which spreadsheets on Windows begin a UTF-8 file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Said once for a file that Utf8Input read as Windows-1252.
inline constexpr std::string_view kReadAsWindows1252Warning = "the file is not UTF-8: read as Windows-1252";

// The text of a stream as UTF-8, whatever its bytes. A stream that is not UTF-8 is taken for
// Windows-1252, in which spreadsheets on Windows in Western Europe save CSV, and converted.
//
// The stream is read once, in chunks, through its read function: a pipe is read as a file is,
// memory stays the same however long the input, and the same bytes give the same text however
// they arrive. The decision falls at the first chunk that holds a byte that is not UTF-8: that
// chunk and all after it are converted whole, chunks before it were UTF-8 and stay as they are.
// Converting that chunk whole, not only from the byte on, keeps a file consistent where its
// first letters beyond ASCII happen to form UTF-8 ('ß' and a closing quote do).
//
// A stream that fails to read (its read function catches what its buffer throws and sets
// badbit) just ends the text; ReadFailed tells it apart from the end.
class Utf8Input
{
public:
    explicit Utf8Input(std::istream& source);
    Utf8Input(const Utf8Input&) = delete;
    Utf8Input& operator=(const Utf8Input&) = delete;

    std::istream& Stream() { return m_stream; }

    // True once a byte that is not UTF-8 was read.
    bool ReadAsWindows1252() const { return m_buffer.ReadAsWindows1252(); }
    bool ReadFailed() const { return m_buffer.ReadFailed(); }
    // Bytes of text handed on so far.
    std::size_t TextBytes() const { return m_buffer.TextBytes(); }

private:
    class Buffer : public std::streambuf
    {
    public:
        explicit Buffer(std::istream& source);
        bool ReadAsWindows1252() const { return m_windows1252; }
        bool ReadFailed() const { return m_source.bad(); }
        std::size_t TextBytes() const { return m_textBytes; }

    protected:
        int_type underflow() override;

    private:
        bool ReadChunk();
        void Decode(std::string_view bytes, bool last);
        void Convert(std::string_view bytes);

        std::istream& m_source;
        std::vector<char> m_bytes; // a sequence cut off by the last chunk's end, then the next chunk
        std::size_t m_cutOff = 0;
        std::string m_text;
        std::size_t m_textBytes = 0;
        bool m_atStart = true;
        bool m_ended = false;
        bool m_windows1252 = false;
    };

    Buffer m_buffer;
    std::istream m_stream;
};
