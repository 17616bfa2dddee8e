#pragma once

// What a value read from a catalogue holds. A CSV file holds only text; an
// Access column has one of the others. Dates are day counts as the
// collection stores them, currency a qint64 of ten-thousandths, binary
// values bytes.
enum class ImportValueType { Text, Integer, Double, Currency, Date, Boolean, Binary };
