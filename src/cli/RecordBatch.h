#pragma once

#include "formats/CsvReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Records copied out of the reader, so that another thread can work on them while the reader
// goes on. A batch is full after kBatchRecords records or about kBatchBytes of their contents.
class RecordBatch
{
public:
    void Add(const CsvRecord& record);
    bool Full() const;
    bool Empty() const { return m_records.empty(); }
    std::size_t Size() const { return m_records.size(); }
    // Fills record with the record at index; its views stay valid until the batch changes.
    void Get(std::size_t index, CsvRecord& record) const;
    // Empties the batch; memory that one huge record needed is given back.
    void Clear();

private:
    struct Entry
    {
        std::size_t firstField = 0;
        std::size_t fieldCount = 0;
        std::size_t line = 0;
        std::string error;
    };

    std::string m_text;                     // the fields' contents, one after the other
    std::vector<std::uint32_t> m_fieldEnds; // end of each field in m_text
    std::vector<Entry> m_records;
};
