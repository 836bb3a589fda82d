#include "platform/AnsiText.h"

std::string NulSeparatedFilter(std::string_view fields, const LeadBytes& lead) {
    std::string filter(fields);
    for (std::size_t at = 0; at < filter.size(); at += CharWidth(filter, at, lead))
        if (filter[at] == '|') filter[at] = '\0';
    filter.push_back('\0');
    return filter;
}
