#include "formats/CsvReader.h"

#include <algorithm>
#include <string_view>

namespace
{
constexpr std::size_t kChunkBytes = std::size_t{1} << 16;
constexpr char kQuote = '"';
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
} // namespace

CsvReader::CsvReader(std::istream& input, std::size_t maxRecordBytes)
    : m_decoded(input), m_input(m_decoded.Stream()), m_maxRecordBytes(maxRecordBytes), m_chunk(kChunkBytes)
{
}

bool CsvReader::ReadFailed() const
{
    return m_decoded.ReadFailed();
}

bool CsvReader::ReadAsWindows1252() const
{
    return m_decoded.ReadAsWindows1252();
}

std::size_t CsvReader::BytesRead() const
{
    return m_decoded.TextBytes();
}

bool CsvReader::Fill()
{
    if (!m_input)
        return false;
    m_input.read(m_chunk.data(), static_cast<std::streamsize>(m_chunk.size()));
    m_chunkSize = static_cast<std::size_t>(m_input.gcount());
    m_chunkPos = 0;
    if (m_atStart)
    {
        m_atStart = false;
        m_byteOrderMark = std::string_view(m_chunk.data(), m_chunkSize).starts_with(kUtf8ByteOrderMark);
        if (m_byteOrderMark)
            m_chunkPos = kUtf8ByteOrderMark.size();
    }
    return m_chunkPos < m_chunkSize;
}

bool CsvReader::ReadMore()
{
    if (!m_input)
        return false;
    const std::size_t kept = m_chunkSize;
    m_chunk.resize(kept + kChunkBytes);
    m_input.read(m_chunk.data() + kept, static_cast<std::streamsize>(kChunkBytes));
    m_chunkSize = kept + static_cast<std::size_t>(m_input.gcount());
    return m_chunkSize > kept;
}

// Quotes toggle between inside and outside a quoted field; a doubled quote toggles twice.
CsvPreview CsvReader::PreviewFirstRecord()
{
    if (m_atStart)
        Fill();
    bool quoted = false;
    bool hasContent = false;
    for (std::size_t pos = m_chunkPos;; ++pos)
    {
        if (pos - m_chunkPos > m_maxRecordBytes)
            return {std::string_view(m_chunk.data() + m_chunkPos, pos - m_chunkPos), false};
        if (pos == m_chunkSize && !ReadMore())
            return {std::string_view(m_chunk.data() + m_chunkPos, pos - m_chunkPos), true};
        const char c = m_chunk[pos];
        if (c == kQuote)
            quoted = !quoted;
        if (c == kLineFeed && !quoted && hasContent)
            return {std::string_view(m_chunk.data() + m_chunkPos, pos + 1 - m_chunkPos), true};
        if (c != kLineFeed && c != kCarriageReturn)
            hasContent = true;
    }
}

void CsvReader::SetSeparator(char separator)
{
    m_separator = separator;
}

void CsvReader::BeginRecord()
{
    m_state = State::FieldStart;
    m_pendingCarriageReturn = false;
    m_hasContent = false;
    m_tooLong = false;
    m_recordStart = m_offset;
    m_recordLine = m_line;
    m_text.clear();
    m_fieldEnds.clear();
    m_error.clear();
}

bool CsvReader::Next(CsvRecord& record)
{
    BeginRecord();
    for (;;)
    {
        if (m_chunkPos == m_chunkSize && !Fill())
            break;
        TakePlainRun();
        if (m_chunkPos == m_chunkSize)
            continue;
        const char c = m_chunk[m_chunkPos++];
        ++m_offset;
        if (!Take(c))
            continue;
        if (m_hasContent)
        {
            Finish(record);
            return true;
        }
        BeginRecord();
    }

    // A carriage return still pending at the end of the input ended the last line.
    if (m_state == State::Quoted)
        Fail("line " + std::to_string(m_quoteLine) + ", column " + std::to_string(m_quoteColumn) +
             ": quoted field is not closed before the end of the input");
    if (!m_hasContent)
        return false;
    EndField();
    Finish(record);
    return true;
}

// Inside an unquoted field, the bytes up to the next separator, quote or line end are only
// appended, as Process would append them one by one, up to where the record grows too long.
void CsvReader::TakePlainRun()
{
    const std::size_t used = m_offset - m_recordStart;
    if (m_state != State::Unquoted || m_pendingCarriageReturn || m_tooLong || used >= m_maxRecordBytes)
        return;
    const std::size_t limit = std::min(m_chunkSize, m_chunkPos + (m_maxRecordBytes - used));
    std::size_t end = m_chunkPos;
    while (end < limit)
    {
        const char c = m_chunk[end];
        if (c == m_separator || c == kQuote || c == kLineFeed || c == kCarriageReturn)
            break;
        ++end;
    }
    m_text.append(m_chunk.data() + m_chunkPos, end - m_chunkPos);
    m_offset += end - m_chunkPos;
    m_chunkPos = end;
}

// Carriage returns are handled in two places: Take holds one back until the next byte shows
// what it is, and Process treats one it is handed as text.
//
//   the CR stands               next byte       what happens
//   inside a quoted field       any             Take hands it on; Process keeps it as text
//   outside a quoted field      LF              Take drops it; the LF ends the record
//   outside a quoted field      any other       Take hands it to Process as text, then the byte
//   outside a quoted field      end of input    Next drops it; the last line ends there
bool CsvReader::Take(char c)
{
    if (c == kLineFeed && m_state != State::Quoted && !m_lineEndSeen)
    {
        m_lineEndSeen = true;
        m_crLf = m_pendingCarriageReturn;
    }
    if (m_pendingCarriageReturn)
    {
        m_pendingCarriageReturn = false;
        if (c != kLineFeed)
            Process(kCarriageReturn);
    }
    if (c == kCarriageReturn && m_state != State::Quoted)
    {
        m_pendingCarriageReturn = true;
        return false;
    }
    return Process(c);
}

bool CsvReader::Process(char c)
{
    if (c == kLineFeed)
    {
        ++m_line;
        m_lineStart = m_offset;
        if (m_state != State::Quoted)
        {
            EndField();
            return true;
        }
    }

    if (m_offset - m_recordStart > m_maxRecordBytes && !m_tooLong)
        MarkTooLong();
    m_hasContent = true;
    switch (m_state)
    {
    case State::FieldStart:
        if (c == kQuote)
        {
            m_state = State::Quoted;
            m_quoteLine = m_line;
            m_quoteColumn = m_offset - m_lineStart;
        }
        else if (c == m_separator)
        {
            EndField();
        }
        else
        {
            Append(c);
            m_state = State::Unquoted;
        }
        break;
    case State::Unquoted:
        if (c == m_separator)
        {
            EndField();
            m_state = State::FieldStart;
        }
        else
        {
            if (c == kQuote)
                Fail(Where() + ": quote inside an unquoted field");
            Append(c);
        }
        break;
    case State::Quoted:
        if (c == kQuote)
            m_state = State::QuoteInQuoted;
        else
            Append(c);
        break;
    case State::QuoteInQuoted:
        if (c == kQuote)
        {
            Append(c);
            m_state = State::Quoted;
        }
        else if (c == m_separator)
        {
            EndField();
            m_state = State::FieldStart;
        }
        else
        {
            Fail(Where() + ": text after the closing quote of a field");
            Append(c);
            m_state = State::Unquoted;
        }
        break;
    }
    return false;
}

void CsvReader::MarkTooLong()
{
    m_tooLong = true;
    m_error = "line " + std::to_string(m_recordLine) + ": record longer than " + std::to_string(m_maxRecordBytes) +
              " bytes";
    m_text.clear();
    m_fieldEnds.clear();
}

void CsvReader::Append(char c)
{
    if (!m_tooLong)
        m_text += c;
}

void CsvReader::EndField()
{
    if (!m_tooLong)
        m_fieldEnds.push_back(m_text.size());
}

void CsvReader::Fail(std::string message)
{
    if (m_error.empty())
        m_error = std::move(message);
}

std::string CsvReader::Where() const
{
    return "line " + std::to_string(m_line) + ", column " + std::to_string(m_offset - m_lineStart);
}

void CsvReader::Finish(CsvRecord& record)
{
    record.fields.clear();
    std::size_t begin = 0;
    for (const std::size_t end : m_fieldEnds)
    {
        record.fields.emplace_back(m_text.data() + begin, end - begin);
        begin = end;
    }
    record.line = m_recordLine;
    record.error = m_error;
}
