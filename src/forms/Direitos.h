#pragma once
// The user's missing rights (insert, update, delete), read from the ERP's package each time a list or detail form
// opens.
namespace darvo::fin {

struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

Direitos LeDireitos();

}  // namespace darvo::fin
