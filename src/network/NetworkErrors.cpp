#include "network/NetworkErrors.h"

void NetworkErrors::AddAt(std::size_t row, std::string_view column, std::string_view problem)
{
    std::string message(m_table.Place(row));
    if (!column.empty())
    {
        message += ", column ";
        message += column;
    }
    message += ": ";
    message += problem;
    m_errors.push_back({row, std::string(column), std::move(message)});
}

void NetworkErrors::AddForTable(std::string_view column, std::string_view problem)
{
    std::string message;
    if (!column.empty())
    {
        message = "column ";
        message += column;
        message += ": ";
    }
    message += problem;
    m_errors.push_back({std::nullopt, std::string(column), std::move(message)});
}
