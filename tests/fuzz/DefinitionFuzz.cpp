// Report definitions: any file either reads as a definition whose every field use is named, or is
// refused with a message.

#include "reportengine/Definition.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    report::DefinitionError error;
    const auto definition = report::ParseDefinition(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    if (!definition) {
        if (error.message.isEmpty()) std::abort();
        return 0;
    }
    for (const auto& use : report::FieldsUsed(*definition))
        if (use.field.isEmpty()) std::abort();
    return 0;
}
