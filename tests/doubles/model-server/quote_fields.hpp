#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

// The thirteen fields a model would fill, each copied from a labelled line of
// the document ("Supplier: Acme GmbH", "Unit price   EUR 2.40 / kg"), or null.
nlohmann::ordered_json quote_fields(std::string_view document_text);
