#pragma once

namespace trevik {

// The kind of the navigator list opened last; None until the first list opens.
enum class TTipoLista { None, Montadora, Modelo, Sistema };

} // namespace trevik
