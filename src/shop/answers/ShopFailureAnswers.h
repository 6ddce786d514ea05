#pragma once
// The shop's refused purchase and refused draw: what the request set up is put back before the
// row's shop error popup.
namespace shopfailureanswers {

/// Binds "prod_pruchase_fail" and "gacha_exec_fail".
void Bind();

}  // namespace shopfailureanswers
