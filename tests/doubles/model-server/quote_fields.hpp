#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The thirteen fields a model would fill, each copied from a labelled line of
// the document ("Supplier: Acme GmbH", "Unit price   EUR 2.40 / kg"), or null.
nlohmann::ordered_json quote_fields(std::string_view document_text);

// A number cut short as a model that stops early writes it: the text up to the
// first digit after the first point or comma ("EUR 6,250.00" gives "EUR 6,2").
std::string cut_short(std::string_view value);
