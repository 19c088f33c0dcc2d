#include "cli/RecordBatch.h"

#include <limits>

namespace
{
// About 1000 rows of a typical input: enough work to outweigh handing a batch to another
// thread, little enough that a few batches under way hold little memory.
constexpr std::size_t kBatchRecords = 1024;
constexpr std::size_t kBatchBytes = std::size_t{1} << 16;
// What a field costs the batch besides its contents: its end, which fits in 32 bits since a
// batch holds less than kBatchBytes and one record. Half the size_t would matter for a record
// of a million fields.
constexpr std::size_t kFieldBytes = sizeof(std::uint32_t);
static_assert(kBatchBytes + kMaxRecordBytes < std::numeric_limits<std::uint32_t>::max());
// Buffers grown beyond this by one huge record are freed rather than kept for the next batch.
constexpr std::size_t kKeptBytes = 4 * kBatchBytes;
} // namespace

void RecordBatch::Add(const CsvRecord& record)
{
    Entry entry{m_fieldEnds.size(), record.fields.size(), record.line, record.error};
    for (const std::string_view field : record.fields)
    {
        m_text.append(field);
        m_fieldEnds.push_back(static_cast<std::uint32_t>(m_text.size()));
    }
    m_records.push_back(std::move(entry));
}

bool RecordBatch::Full() const
{
    return m_records.size() >= kBatchRecords || m_text.size() + m_fieldEnds.size() * kFieldBytes >= kBatchBytes;
}

void RecordBatch::Get(std::size_t index, CsvRecord& record) const
{
    const Entry& entry = m_records[index];
    record.fields.clear();
    record.fields.reserve(entry.fieldCount);
    std::size_t begin = entry.firstField == 0 ? 0 : m_fieldEnds[entry.firstField - 1];
    for (std::size_t i = entry.firstField; i < entry.firstField + entry.fieldCount; ++i)
    {
        record.fields.emplace_back(m_text.data() + begin, m_fieldEnds[i] - begin);
        begin = m_fieldEnds[i];
    }
    record.line = entry.line;
    record.error = entry.error;
}

void RecordBatch::Clear()
{
    m_records.clear();
    if (m_text.capacity() > kKeptBytes)
        std::string().swap(m_text);
    else
        m_text.clear();
    if (m_fieldEnds.capacity() * kFieldBytes > kKeptBytes)
        std::vector<std::uint32_t>().swap(m_fieldEnds);
    else
        m_fieldEnds.clear();
}
