#pragma once

#include "formats/InputLimits.h"
#include "formats/Utf8Input.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// One record of a CSV file. The views stay valid until the reader reads the next record.
struct CsvRecord
{
    std::vector<std::string_view> fields;
    std::size_t line = 0; // line of the input where the record starts, from 1
    std::string error;    // what is malformed, with line and column; empty when well formed
};

// The bytes of the first record that holds anything, empty lines before it included,
// looked at before it is read.
struct CsvPreview
{
    std::string_view bytes;
    bool complete = false; // false when the record is longer than the reader keeps
};

// Reads RFC 4180 CSV (comma or another separator, double quotes, CRLF or LF) record by
// record from a stream, in fixed-size chunks, as UTF-8: a stream that is not UTF-8 is read as
// Windows-1252 (see Utf8Input). Empty lines are skipped; a UTF-8 byte order mark at the start
// is dropped. A malformed record is still returned, with its fields as far as they could be
// made out and an error; reading goes on after it. A record longer than maxRecordBytes is
// returned without fields, read to its end, so that memory stays bounded whatever the input
// holds.
class CsvReader
{
public:
    explicit CsvReader(std::istream& input, std::size_t maxRecordBytes = kMaxRecordBytes);

    // Before the first Next: reads ahead as far as the end of the first record, at most
    // maxRecordBytes and a chunk, and keeps those bytes for Next. The view stays valid
    // until the first Next.
    CsvPreview PreviewFirstRecord();

    void SetSeparator(char separator);

    // False at the end of the input.
    bool Next(CsvRecord& record);

    // True once the stream has failed for another reason than its end.
    bool ReadFailed() const;

    // True once a byte that is not UTF-8 was read: the text is converted from Windows-1252.
    bool ReadAsWindows1252() const;

    // Bytes of text taken from the stream so far, a chunk ahead of the records.
    std::size_t BytesRead() const;

    // What the input was written with, for writing it back alike: a byte order mark at its
    // start, and CR LF at the end of its first line (known once that line is read).
    bool HadByteOrderMark() const { return m_byteOrderMark; }
    bool EndsLinesWithCrLf() const { return m_crLf; }

private:
    enum class State
    {
        FieldStart,
        Unquoted,
        Quoted,
        QuoteInQuoted, // a quote inside a quoted field: its end, or the first of a pair
    };

    bool Fill();
    bool ReadMore(); // appends a chunk to the bytes not yet read
    void BeginRecord();
    void TakePlainRun();
    bool Take(char c); // true when c ends the record
    bool Process(char c);
    void MarkTooLong();
    void Append(char c);
    void EndField();
    void Fail(std::string message);
    std::string Where() const;
    void Finish(CsvRecord& record);

    Utf8Input m_decoded;
    std::istream& m_input;
    std::size_t m_maxRecordBytes;
    char m_separator = ',';
    std::vector<char> m_chunk;
    std::size_t m_chunkPos = 0;
    std::size_t m_chunkSize = 0;
    bool m_atStart = true;
    bool m_byteOrderMark = false;
    bool m_lineEndSeen = false;
    bool m_crLf = false;

    std::size_t m_offset = 0;    // bytes consumed
    std::size_t m_lineStart = 0; // offset of the current line's first byte
    std::size_t m_line = 1;

    State m_state = State::FieldStart;
    bool m_pendingCarriageReturn = false;
    bool m_hasContent = false;
    bool m_tooLong = false;
    std::size_t m_recordStart = 0;
    std::size_t m_recordLine = 1;
    std::size_t m_quoteLine = 0;
    std::size_t m_quoteColumn = 0;
    std::string m_text;                 // the record's field contents, one after the other
    std::vector<std::size_t> m_fieldEnds; // end of each field in m_text
    std::string m_error;
};
