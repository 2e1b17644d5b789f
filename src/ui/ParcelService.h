#pragma once
// The parcel service window (dialog 15302) shown with the inventory beside it, the inventory's
// side list (rows 11062-11065 and their page buttons 11060, 11061) hidden.
void OpenParcelService();
