"""The pressure drop and the flow coefficients of a loss coefficient: Kv
from Cv by the library's factor, Cv from K through CNVRSN, the pressure
drop from the library's velocity pressure in SI."""

import numpy as np
import pytest

import vantrosk



def test_kv_is_0_865_cv_both_ways_for_numbers_and_arrays():
    assert vantrosk.Cv_to_Kv(100.0) == pytest.approx(86.5)
    assert vantrosk.Kv_to_Cv(86.5) == pytest.approx(100.0)
    np.testing.assert_allclose(vantrosk.Kv_to_Cv(vantrosk.Cv_to_Kv([1.0, 20.0, 300.0])), [1.0, 20.0, 300.0])


@pytest.mark.parametrize("K, D", [(0.5, 0.0254), (2.0, 0.1), (10.0, 0.3)])
def test_cv_and_k_convert_back_and_forth_and_agree_with_fluids(K, D):
    fluids = pytest.importorskip("fluids.fittings", reason="python3-fluids is not installed")
    Cv = vantrosk.K_to_Cv(K, D)
    # CNVRSN takes 894 for 29.9 squared (894.01) on its way back.
    assert vantrosk.Cv_to_K(Cv, D) == pytest.approx(K * 894.0 / 29.9**2, rel=1e-6)
    # Crane's 29.9 against fluids' exact constant, 0.2 % apart.
    assert Cv == pytest.approx(fluids.K_to_Cv(K, D), rel=3e-3)
    assert vantrosk.K_to_Kv(K, D) == pytest.approx(0.865 * Cv, rel=1e-12)
    assert vantrosk.Kv_to_K(0.865 * Cv, D) == pytest.approx(vantrosk.Cv_to_K(Cv, D), rel=1e-6)


def test_cv_of_arrays_is_cv_of_each():
    K, D = np.array([0.5, 2.0, 10.0]), np.array([0.0254, 0.1, 0.3])
    assert vantrosk.K_to_Cv(K, D).tolist() == [vantrosk.K_to_Cv(k, d) for k, d in zip(K, D)]


@pytest.mark.parametrize("K, rho, V", [(0.5, 1000.0, 2.0), (6.0, 1.2, 15.0), (1.0, 850.0, 0.3)])
def test_the_pressure_drop_is_k_times_the_velocity_pressure(K, rho, V):
    fluids = pytest.importorskip("fluids", reason="python3-fluids is not installed")
    assert vantrosk.dP_from_K(K, rho, V) == pytest.approx(fluids.dP_from_K(K, rho, V), rel=1e-15)


def test_the_pressure_drop_of_arrays_broadcasts():
    dp = vantrosk.dP_from_K([[0.5], [2.0]], [1000.0, 1.2], 3.0)
    assert dp.shape == (2, 2) and dp[1, 0] == vantrosk.dP_from_K(2.0, 1000.0, 3.0)
