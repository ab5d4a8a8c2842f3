// Compiled once for each namespace of rapidjson_work.hpp, which RAPIDJSON_BUILD names.

#include "rapidjson_work.hpp"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <memory>

namespace RAPIDJSON_BUILD {
namespace {

constexpr unsigned flags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag;

}  // namespace

Work parse(const std::string& text) {
    // A new Document for each run, so its allocations and their release are part of the time.
    return [text] { return rapidjson::Document().Parse<flags>(text.c_str()).IsObject(); };
}

Work write(const std::string& text) {
    // A Document cannot be copied, but std::function needs a copyable closure, hence the shared
    // pointer.
    const auto tree = std::make_shared<rapidjson::Document>();
    tree->Parse<flags>(text.c_str());
    return [tree] {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        tree->Accept(writer);
        // Reading the output gives the run a result that depends on the writing.
        return buffer.GetString()[0] != '\0';
    };
}

}  // namespace RAPIDJSON_BUILD
