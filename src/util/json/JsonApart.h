#pragma once

#include "util/json/JsonFwd.h"

// A large record (the login reply and its big parts) is converted by functions compiled once,
// in its own source (BRIXEL_JSON_APART_DEFINE, JsonCodec.h), instead of in every unit that reads
// or writes it: its whole member tree in one unit costs the compiler about 1 GB. Declared after
// the record, in its namespace; the codec finds the pair by argument-dependent lookup.
#define BRIXEL_JSON_APART(Type)                                      \
    void JsonReadApart(const ::QuorelCore::Json& json, Type& value); \
    ::QuorelCore::Json JsonWriteApart(const Type& value)
