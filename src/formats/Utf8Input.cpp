#include "formats/Utf8Input.h"

#include "formats/Utf8.h"
#include "formats/Windows1252.h"

#include <cstdint>
#include <cstring>

namespace
{
constexpr std::size_t kChunkBytes = std::size_t{1} << 16;
constexpr std::uint8_t kFirstNonAscii = 0x80;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

bool EightAsciiBytes(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return (word & kHighBits) == 0;
}

// How far the bytes are whole UTF-8 sequences, and whether what follows there is not UTF-8,
// rather than a sequence cut off by the end of the bytes.
struct Utf8Run
{
    std::size_t end = 0;
    bool broken = false;
};

Utf8Run WellFormedRun(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        if (i + sizeof(std::uint64_t) <= bytes.size() && EightAsciiBytes(bytes.data() + i))
        {
            i += sizeof(std::uint64_t);
            continue;
        }
        if (static_cast<std::uint8_t>(bytes[i]) < kFirstNonAscii)
        {
            ++i;
            continue;
        }
        const Utf8Start start = Utf8StartOf(bytes.substr(i));
        if (start.wellFormed == 0)
            return {i, !start.cutOff};
        i += start.wellFormed;
    }
    return {i, false};
}
} // namespace

Utf8Input::Utf8Input(std::istream& source) : m_buffer(source), m_stream(&m_buffer)
{
}

Utf8Input::Buffer::Buffer(std::istream& source) : m_source(source)
{
}

Utf8Input::Buffer::int_type Utf8Input::Buffer::underflow()
{
    while (gptr() == egptr())
        if (!ReadChunk())
            return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

bool Utf8Input::Buffer::ReadChunk()
{
    if (m_ended)
        return false;
    m_bytes.resize(m_cutOff + kChunkBytes);
    m_source.read(m_bytes.data() + m_cutOff, static_cast<std::streamsize>(kChunkBytes));
    const auto read = static_cast<std::size_t>(m_source.gcount());
    m_ended = read < kChunkBytes;
    m_text.clear();
    Decode(std::string_view(m_bytes.data(), m_cutOff + read), m_ended);
    m_atStart = false;
    m_textBytes += m_text.size();
    setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
    return true;
}

void Utf8Input::Buffer::Decode(std::string_view bytes, bool last)
{
    if (!m_windows1252)
    {
        const Utf8Run run = WellFormedRun(bytes);
        m_windows1252 = run.broken || (last && run.end < bytes.size());
        if (!m_windows1252)
        {
            m_text.assign(bytes.substr(0, run.end));
            m_cutOff = bytes.size() - run.end;
            std::memmove(m_bytes.data(), bytes.data() + run.end, m_cutOff);
            return;
        }
    }
    Convert(bytes);
    m_cutOff = 0;
}

// A byte order mark at the start says UTF-8 and is kept as one, for the reader to drop.
void Utf8Input::Buffer::Convert(std::string_view bytes)
{
    const std::size_t mark = m_atStart && bytes.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
    m_text.assign(bytes.substr(0, mark));
    AppendWindows1252AsUtf8(m_text, bytes.substr(mark));
}
