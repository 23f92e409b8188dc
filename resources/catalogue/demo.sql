-- Demo catalogue: makes for the shop (one only in development, one named in small letters, one whose
-- only model is not released), a make offered to another company only, and systems that between them show every kind of
-- information and every branch of the views and of the diagnosis launch.

INSERT INTO MONTADORAS (CODIGO_MONTADORA, NOME_MONTADORA, LIBERADO, SIS_EM_DESENV) VALUES
    (1, 'VOLTARA', 'S', 'N'),
    (2, 'rovenza', 'S', 'N'),
    (3, 'KAIRO', 'N', 'S'),
    (4, 'ESTELAR', 'S', 'N'),
    (5, 'MARCON', 'S', 'N');

INSERT INTO assoc_empresa_montadora (id_empresa, id_montadora) VALUES
    (0, 1), (0, 2), (0, 3), (1, 4), (0, 5);

INSERT INTO MODELOS (CODIGO_MODELO, CODIGO_MONTADORA, NOME_MODELO, LIBERADO, SIS_EM_DESENV) VALUES
    (101, 1, 'ARVO 1.6 8V', 'S', 'N'),
    (102, 1, 'ARVO 2.0 TURBO', 'S', 'N'),
    (103, 1, 'LUMEN', 'S', 'N'),
    (104, 1, 'PROTO X', 'N', 'S'),
    (201, 2, 'vespra 1.0', 'S', 'N'),
    (202, 2, 'Kadra Furgão', 'N', 'N'),
    (301, 3, 'K-ONE', 'N', 'S'),
    (401, 4, 'ORION', 'S', 'N'),
    (501, 5, 'MX 2.0', 'N', 'N');

INSERT INTO SISTEMAS (CODIGO_SISTEMA, NOME_SISTEMA, LIBERADO, SIS_EM_DESENV) VALUES
    (1001, 'INJEÇÃO MPFI{2}', 'S', 'N'),
    (1002, 'ABS{B8 4 canais}', 'S', 'N'),
    (324, 'AIRBAG{AB3}', 'S', 'N'),
    (1004, 'CÂMBIO AUTOMÁTICO', 'S', 'N'),
    (1005, 'Painel de Instrumentos', 'S', 'N'),
    (1006, 'IMOBILIZADOR', 'S', 'N'),
    (1007, 'AR CONDICIONADO{digital}', 'N', 'S'),
    (1008, 'INJEÇÃO DIESEL{EDC}', 'N', 'S'),
    (1009, 'DIREÇÃO ELÉTRICA', 'S', 'N'),
    (1010, 'CENTRAL DE CONFORTO', 'N', 'S');

-- Columns: model, system, years, characteristics, components, wiring, fault texts, fault group, generic
-- fault group, symptoms, terminals, verifications, parameters, graph, actuators, adjustments, location,
-- model code of the diagnostic program, scanner program.
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ANO_DE, ANO_ATE, ID_CARACTERISTICA,
    ID_GRUPO_COMPONENTES, ID_GRUPO_EE, ID_GRUPO_INFO_FALHAS, CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS,
    ID_GRUPO_SINTOMAS, ID_GRUPO_TERMINAIS_SINAIS, ID_GRUPO_VERIFICACOES, CODIGO_GRUPO_PARAMETROS,
    CODIGO_GRUPO_VISUALGRAPH, CODIGO_GRUPO_ATUADORES, CODIGO_GRUPO_AJUSTES, LOCAL_CONECT,
    CODIGO_MODELO_DEZO, CODIGO_FLX) VALUES
    (101, 1001, '1997', '--', 11, 21, 31, 1001, 12, 1, 51, 71, 61, 81, 82, 83, 84, '--', 5101, 1),
    (101, 1002, '2005', '2010', 12, 0, 32, 42, 13, 0, 0, 72, 0, 0, 0, 85, 86, 'B3', 5102, 2),
    (101, 324, '--', '2010', 13, 0, 0, 43, 14, 0, 0, 0, 0, 0, 0, 0, 0, '--', 5103, 3),
    (102, 1001, '--', '--', 11, 21, 31, 1001, 12, 0, 51, 71, 61, 81, 82, 83, 84, '--', 5201, 1),
    (102, 1004, '2008', '--', 0, 0, 0, 0, 0, 0, 52, 0, 0, 0, 0, 0, 0, '--', 5202, 4),
    (102, 1009, '2012', '2016', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '--', 5203, 5),
    (103, 1005, NULL, '2001', 123456, 22, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 0, 'A1', 5301, 6),
    (103, 1008, '2010', '--', 0, 0, 0, 0, 0, 0, 53, 0, 0, 0, 0, 0, 0, 'C2', 5302, 8),
    (104, 1010, '2020', '--', 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 0, 0, 0, '--', 5401, 9),
    (201, 1006, '1999', '2004', 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '--', 6101, 7),
    (201, 1002, '2014', '--', 12, 0, 32, 42, 13, 0, 0, 72, 0, 0, 0, 85, 86, 'B3', 6102, 2),
    (301, 1007, '--', '--', 0, 0, 0, 0, 0, 0, 55, 0, 0, 0, 0, 0, 0, '--', 7101, 10),
    (401, 1006, '2018', '--', 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '--', 8101, 7);

INSERT INTO CARACTERISTICAS (ID_CARACTERISTICA, ARQUIVO_CARAC1, ARQUIVO_CARAC2) VALUES
    (11, 'local_mpfi.swf', 'conector_mpfi.swf'),
    (12, '', 'Conector_ABS.swf'),
    (13, 'local_airbag.swf', 'conector_airbag.swf'),
    (14, 'imob\local_imob.swf', ''),
    (123456, 'local_painel.swf', 'conector_painel.swf');

-- Group 1 holds the generic codes; the engine's own group 12 gives P0100 another meaning, as makers do,
-- and its title says it is the maker's code.
INSERT INTO FALHAS (CODIGO_GRUPO_FALHAS, CODIGO_FALHA_SCANNER, CODIGO_FALHA_PC) VALUES
    (1, 1, 'P0100'), (1, 2, 'P0115'), (1, 3, 'P0500'),
    (12, 10, 'P0105'), (12, 11, 'P0100'), (12, 12, 'P0130'), (12, 13, 'P0300'), (12, 14, 'P0335'),
    (12, 15, 'P0420'),
    (13, 20, 'C0035'), (13, 21, 'C0040'), (13, 22, 'C0110'),
    (14, 30, 'B0001'), (14, 31, 'B0012'), (14, 65535, 'B1FFF');

INSERT INTO TRADUCAO_FALHAS (CODIGO_GRUPO_FALHAS, CODIGO_FALHA_SCANNER, CODIGO_IDIOMA, TITULO_FALHA) VALUES
    (1, 1, 1, 'Circuito do sensor de fluxo de massa de ar - mau funcionamento'),
    (1, 1, 2, 'Circuito del sensor de flujo de masa de aire - mal funcionamiento'),
    (1, 1, 3, 'Mass air flow sensor circuit - malfunction'),
    (1, 2, 1, 'Circuito do sensor de temperatura do líquido de arrefecimento'),
    (1, 2, 2, 'Circuito del sensor de temperatura del refrigerante'),
    (1, 2, 3, 'Engine coolant temperature sensor circuit'),
    (1, 3, 1, 'Sensor de velocidade do veículo - sem sinal'),
    (1, 3, 2, 'Sensor de velocidad del vehículo - sin señal'),
    (1, 3, 3, 'Vehicle speed sensor - no signal'),
    (12, 10, 1, 'Sensor de pressão absoluta do coletor (MAP) - circuito aberto'),
    (12, 10, 2, 'Sensor de presión absoluta del colector (MAP) - circuito abierto'),
    (12, 10, 3, 'Manifold absolute pressure sensor (MAP) - open circuit'),
    (12, 11, 1, 'Sensor de temperatura do ar admitido - sinal fora da faixa (código do fabricante)'),
    (12, 11, 2, 'Sensor de temperatura del aire de admisión - señal fuera de rango (código del fabricante)'),
    (12, 11, 3, 'Intake air temperature sensor - signal out of range (manufacturer''s code)'),
    (12, 12, 1, 'Sonda lambda pré-catalisador - tensão baixa'),
    (12, 12, 2, 'Sonda lambda pre-catalizador - tensión baja'),
    (12, 12, 3, 'Upstream oxygen sensor - low voltage'),
    (12, 13, 1, 'Falha de combustão detectada em vários cilindros'),
    (12, 13, 2, 'Fallo de combustión detectado en varios cilindros'),
    (12, 13, 3, 'Random/multiple cylinder misfire detected'),
    (12, 14, 1, 'Sensor de rotação - sinal ausente'),
    (12, 14, 2, 'Sensor de régimen - señal ausente'),
    (12, 14, 3, 'Crankshaft position sensor - no signal'),
    (12, 15, 1, 'Eficiência do catalisador abaixo do limite'),
    (12, 15, 2, 'Eficiencia del catalizador por debajo del límite'),
    (12, 15, 3, 'Catalyst efficiency below threshold'),
    (13, 20, 1, 'Sensor de velocidade da roda dianteira esquerda'),
    (13, 20, 2, 'Sensor de velocidad de la rueda delantera izquierda'),
    (13, 20, 3, 'Left front wheel speed sensor'),
    (13, 21, 1, 'Sensor de velocidade da roda dianteira direita'),
    (13, 21, 2, 'Sensor de velocidad de la rueda delantera derecha'),
    (13, 21, 3, 'Right front wheel speed sensor'),
    (13, 22, 1, 'Válvula de alívio da bomba hidráulica'),
    (13, 22, 2, 'Válvula de alivio de la bomba hidráulica'),
    (13, 22, 3, 'Hydraulic pump relief valve'),
    (14, 30, 1, 'Resistência da bolsa do motorista alta'),
    (14, 30, 2, 'Resistencia del airbag del conductor alta'),
    (14, 30, 3, 'Driver airbag resistance high'),
    (14, 31, 1, 'Pré-tensionador do cinto do passageiro em curto'),
    (14, 31, 2, 'Pretensor del cinturón del pasajero en cortocircuito'),
    (14, 31, 3, 'Passenger belt pretensioner shorted'),
    (14, 65535, 1, 'Erro interno da unidade de comando'),
    (14, 65535, 2, 'Error interno de la unidad de mando'),
    (14, 65535, 3, 'Control unit internal error');

-- Group 1001 is also the system's own code, which is how the launch finds the texts it stores again.
INSERT INTO INFO_FALHAS (ID_GRUPO_INFO, CODIGO_FALHA_SCANNER, TEXTO_FALHA, ARQUIVO_FALHA, CODIGO_SISTEMA) VALUES
    (1001, 1, 'Verifique a alimentação de 12 V no pino 3 do sensor de fluxo de ar.¤Com o motor em marcha lenta a tensão de sinal deve ficar entre 0,8 V e 1,4 V.', 'falha_p0100.swf', NULL),
    (1001, 10, 'Desconecte o sensor MAP e meça a tensão de referência (5 V) entre os pinos 1 e 3.¤Se não houver tensão, verifique o chicote até a UCE.', 'falha_p0105.swf', NULL),
    (1001, 11, 'Meça a resistência do sensor: cerca de 2,5 kΩ a 20 °C.¤Sensor com d''água no conector causa leituras instáveis.', '', NULL),
    (1001, 13, 'Verifique velas, cabos de ignição e a pressão da linha de combustível.¤Compare a compressão dos cilindros.', 'falha_p0300.swf', NULL),
    (1001, 14, 'Verifique a folga entre o sensor e a roda fônica (0,5 a 1,5 mm) e o estado dos dentes.', 'falha_p0335.swf', NULL),
    (42, 20, 'Meça a resistência do sensor da roda: entre 1,0 e 1,5 kΩ.¤Verifique sujeira no anel magnético.', 'falha_c0035.swf', NULL),
    (42, 22, 'Teste a válvula com o teste de atuadores antes de substituir a unidade hidráulica.', '', NULL),
    (43, 30, 'Nunca meça a resistência da bolsa com multímetro.¤Use o simulador de carga e verifique o conector amarelo sob o volante.', 'falha_b0001.swf', NULL),
    (43, 65535, 'Erro interno: a unidade de comando deve ser substituída.', '', NULL);

INSERT INTO SINTOMAS (ID_GRUPO_SINTOMAS, TITULO_SINTOMA, TEXTO_SINTOMA) VALUES
    (51, 'MOTOR NÃO PEGA', 'Verifique a pressão de combustível (3,0 bar), o sinal do sensor de rotação e a alimentação da UCE.'),
    (51, 'MARCHA LENTA IRREGULAR', 'Limpe o corpo de borboleta e verifique entradas falsas de ar após o sensor MAP.'),
    (51, 'CONSUMO ELEVADO', 'Verifique a sonda lambda, o sensor de temperatura do motor e a válvula termostática.'),
    (51, 'FALHA EM ACELERAÇÃO', 'Verifique bicos injetores, bobina e cabos de vela.¤Teste a vazão dos injetores.'),
    (52, 'TROCAS DE MARCHA BRUSCAS', 'Verifique o nível e o estado do fluido (ATF) e a pressão da linha.'),
    (52, 'ALAVANCA TRAVADA EM P', 'Verifique o interruptor da luz de freio e o solenoide de bloqueio da alavanca.'),
    (53, 'FUMAÇA PRETA', 'Verifique o filtro de ar, o turbo e a calibração dos injetores.'),
    (54, 'TRAVAS NÃO RESPONDEM', 'Verifique a bateria do controle remoto e o módulo de conforto.'),
    (55, 'AR NÃO GELA', 'Verifique a carga de gás e o acionamento da embreagem do compressor.');

INSERT INTO VERIFICACOES (ID_GRUPO_VERIFICACOES, CODIGO_VERIFICACAO, TITULO_VERIFICACAO, TEXTO_VERIFICACAO,
    ARQUIVO_VERIFICACAO, ARQUIVO_VIDEO_VERIFICACAO, TEXTO_VIDEO_VERIFICACAO) VALUES
    (61, 1, 'TENSÃO DE ALIMENTAÇÃO DA UCE', 'Com a ignição ligada, meça a tensão entre os pinos 1 e 2 da UCE: mínimo 11,5 V.', 'verif_alimentacao.swf', '', ''),
    (61, 2, 'SENSOR DE ROTAÇÃO', 'Com o motor em partida, observe o sinal do sensor de rotação no osciloscópio.', 'verif_rotacao.swf', 'video_rotacao.swf', 'Posicione a ponta de prova no pino 2 do sensor e dê partida no motor.'),
    (61, 3, 'BICOS INJETORES', 'Verifique a resistência (12 a 16 Ω) e o pulso de cada injetor.', 'verif_injetores.swf', '', ''),
    (61, 4, 'SONDA LAMBDA', '', 'verif_lambda.swf', '', ''),
    (61, 5, 'SENSOR DE ROTAÇÃO', 'Meça a resistência do sensor de rotação: entre 500 e 800 Ω.', 'verif_rotacao_resist.swf', '', ''),
    (62, 1, 'ILUMINAÇÃO DO PAINEL', 'Verifique o sinal PWM de iluminação no pino 7 do conector do painel.', 'verif_iluminacao.swf', '', '');

-- Signals belong to the system's own code, not to its verification group.
INSERT INTO VERIFICACOES_SINAIS (ID_GRUPO_VERIFICACOES, CODIGO_VERIFICACAO, TEXTO_SINAL_VERIFICACAO,
    ARQUIVO_SINAL_VERIFICACAO) VALUES
    (1001, 2, 'Sinal senoidal do sensor indutivo em partida: cerca de 1 V pico a pico.', 'sinal_rotacao.swf'),
    (1001, 3, 'Pulso do injetor 1 em marcha lenta: 2,5 ms.', 'sinal_injetor1.swf'),
    (1001, 3, 'Pulso do injetor 2 em marcha lenta: 2,5 ms.', 'sinal_injetor2.swf'),
    (1001, 3, 'Pico de indução ao fechar o injetor: cerca de 60 V.', 'sinal_injetor_pico.swf'),
    (1001, 4, 'Oscilação da sonda entre 0,1 V e 0,9 V.', 'sinal_lambda.swf'),
    (1002, 2, 'Sinal de outro sistema: não deve aparecer na injeção.', 'sinal_outro.swf'),
    (1005, 1, 'Sinal PWM de 200 Hz com ciclo de 50 %.', 'sinal_pwm_painel.swf');

INSERT INTO TERMINAIS_SINAIS (ID_GRUPO_TERMINAIS, CODIGO_TERMINAL, TITULO_TERMINAL, TEXTO_TERMINAL,
    ARQUIVO_SINAL_TERMINAL) VALUES
    (71, '15', 'Pós-chave (linha 15)', 'Tensão de bateria com a ignição ligada.', 'term_15.swf'),
    (71, '1', 'Massa da UCE', 'Resistência para a massa da carroceria menor que 0,5 Ω.', ''),
    (71, 'A3', 'Sinal do sensor de rotação', 'Sinal alternado do sensor indutivo.', 'term_a3_rotacao.swf'),
    (71, '30', 'Positivo direto da bateria', 'Tensão de bateria permanente.', 'term_30.swf'),
    (71, '2', 'Comando do injetor 1', 'Pulso negativo comandado pela UCE.', 'term_2_injetor.swf'),
    (72, '4', 'Sensor da roda dianteira esquerda', 'Sinal do sensor de roda com o veículo em movimento.', 'term_abs_4.swf'),
    (72, '18', 'Alimentação da bomba', 'Positivo de bateria protegido por fusível de 40 A.', 'term_abs_18.swf');

INSERT INTO COMPONENTES (ID_GRUPO_COMPONENTES, TIPO_COMPONENTE, TITULO_COMPONENTE, TEXTO_COMPONENTE,
    ARQUIVO_IMAGEM_COMPONENTE, ARQUIVO_VIDEO_COMPONENTE, TEXTO_VIDEO, ARQUIVO_SINAL_COMPONENTE,
    ARQUIVO_VERIF_COMPONENTE, TEXTO_VERIF_COMPONENTE) VALUES
    (21, '2', 'SENSOR DE TEMPERATURA DO MOTOR', 'Termistor NTC no cabeçote, junto à válvula termostática.', 'foto_sensor_temp.swf', '', '', 'sinal_sensor_temp.swf', 'verif_sensor_temp.swf', 'Meça a resistência: 2,5 kΩ a 20 °C e 300 Ω a 80 °C.'),
    (21, '1', 'ELETROVÁLVULA DO CANISTER', 'Válvula de purga dos vapores de combustível.', 'foto_canister.swf', 'video_canister.swf', 'Acione a válvula pelo teste de atuadores e ouça o clique.', 'sinal_canister.swf', 'verif_canister.swf', 'Resistência da bobina entre 20 e 30 Ω.'),
    (21, ' 2 ', 'SENSOR DE POSIÇÃO DA BORBOLETA', 'Potenciômetro duplo no corpo de borboleta.', 'foto_tps.swf', '', '', 'sinal_tps.swf', '', ''),
    (21, '1', 'BOBINA DE IGNIÇÃO', 'Bobina dupla com ignição por centelha perdida.', 'foto_bobina.swf', 'video_bobina.swf', 'Use o centelhador para verificar a faísca.', '', 'verif_bobina.swf', 'Resistência do primário: 0,5 a 1,0 Ω.'),
    (21, '9', 'RELÉ PRINCIPAL', 'Relé de alimentação da UCE e dos injetores.', '', '', '', '', '', ''),
    (22, '2', 'SENSOR DE NÍVEL DE COMBUSTÍVEL', 'Boia com potenciômetro dentro do tanque.', 'foto_boia.swf', '', '', '', 'verif_boia.swf', 'Resistência entre 30 Ω (cheio) e 250 Ω (vazio).'),
    (22, '1', 'MOTOR DE PASSO DO VELOCÍMETRO', 'Motor de passo do ponteiro do velocímetro.', 'painel\foto_motor_passo.swf', '', '', '', '', '');

INSERT INTO ESQUEMA_ELETRICO (CODIGO_GRUPO, ARQUIVO_ESQ_ELETRICO) VALUES
    (31, 'P02.swf'), (31, 'P01.swf'), (31, 'P10.swf'),
    (32, 'abs_p01.swf');

INSERT INTO ADAPTADORES (CODIGO_ADAPTADOR, NOME_ADAPTADOR, ARQUIVO_ADAPTADOR) VALUES
    (3, 'MA can3 ALTA VELOCIDADE', 'ma_can3.jpg'),
    (4, 'MA CAN4 BAIXA VELOCIDADE', 'ma_can4.jpg'),
    (5, 'MA DIAGNOSE PADRÃO', 'ma_padrao.jpg'),
    (6, 'MA AIRBAG FRONTAL', 'ma_airbag1.jpg'),
    (7, 'MA AIRBAG LATERAL', 'ma_airbag2.jpg'),
    (8, 'MA AIRBAG CORTINA', 'ma_airbag3.jpg'),
    (9, '  MA UNIVERSAL 16 PINOS  ', 'ma_universal.jpg'),
    (10, 'MA 12 PINOS', 'ma_12pinos.JPG'),
    (11, 'MA IMOBILIZADOR', 'ma_imob.jpg.jpg'),
    (12, 'MA LEGADO', 'ma_legado.jpg'),
    (20, 'ADAPTADOR 3 PINOS', 'adap_3pinos.jpg'),
    (21, ' ADAPTADOR OBD II ', 'Adap_OBD.swf'),
    (22, 'ADAPTADOR 2X2', 'adap_2x2.jpg'),
    (50, 'CABO DIRETO', 'cabo_direto.jpg');

-- 1: no configuration; 4: begins with C4, so the plain adapters are shown; 34: never used by the launch.
INSERT INTO PROGRAMACAO_MULTIADAPTADOR (PROGRAMACAO, COMANDO, ADAPTADOR) VALUES
    (1, 'FFFFFFFF', 50),
    (2, '0A1B2C3D', 3),
    (3, '0A1B2C3E', 4),
    (4, 'C4010203', 5),
    (5, '11223344', 6),
    (6, '11223355', 7),
    (7, '11223366', 8),
    (8, '21000001', 9),
    (9, '21000002', 10),
    (10, '31000001', 11),
    (34, '34000000', 12);

INSERT INTO PROGRAMACAO_MODELO_SISTEMA (CODIGO_MODELO, CODIGO_SISTEMA, PROGRAMACAO) VALUES
    (101, 1001, 2), (101, 1001, 3),
    (101, 1002, 4), (101, 1002, 5),
    (101, 324, 5), (101, 324, 6), (101, 324, 7),
    (102, 1001, 1),
    (102, 1004, 8), (102, 1004, 9),
    (201, 1006, 34), (201, 1006, 10),
    (401, 1006, 10);

INSERT INTO SISTEMA_ADAPTADOR (CODIGO_SISTEMA, CODIGO_MODELO, CODIGO_ADAPTADOR) VALUES
    (1002, 101, 20), (1002, 101, 50), (1002, 101, 21),
    (1001, 102, 50),
    (1005, 103, 22),
    (1002, 201, 20);

INSERT INTO INFO_FLX (CODIGO_FLX, ARQUIVO_FLX) VALUES
    (1, 'MPFI_2.FLX'), (2, 'ABS_B8.FLX'), (3, 'AIRBAG_AB3.FLX'), (4, 'CAMBIO_AT.FLX'), (5, 'DIRECAO_EL.FLX'),
    (6, 'PAINEL.FLX'), (7, 'IMOB.FLX'), (8, 'DIESEL_EDC.FLX'), (9, 'CONFORTO.FLX'), (10, 'AR_COND.FLX');

-- The last three digits are the program's version: 16 runs on every scanner, 17 only on the newer ones.
INSERT INTO SISTEMA_POR_BLOCO (COD_SISTEMA, COD_VEICULO, BLOCO_POR_VERSAO_CHAVE) VALUES
    (1001, 101, 5020), (1001, 101, 2016),
    (1001, 102, 2017),
    (324, 101, 1005),
    (1002, 101, 3012);

INSERT INTO ASSOCIACAO_GRUPO_AJUSTES (CODIGO_GRUPO_AJUSTES, CODIGO_AJUSTES) VALUES
    (84, 1), (84, 2), (84, 3), (86, 4);
INSERT INTO TRADUCAO_AJUSTES (CODIGO_AJUSTES, CODIGO_IDIOMA, TITULO_AJUSTE) VALUES
    (1, 1, 'Adaptação do corpo de borboleta'), (1, 2, 'Adaptación del cuerpo de mariposa'), (1, 3, 'Throttle body adaptation'),
    (2, 1, 'Apagar valores adaptativos'), (2, 2, 'Borrar valores adaptativos'), (2, 3, 'Reset adaptive values'),
    (3, 1, 'Ajuste de marcha lenta'), (3, 3, 'Idle speed adjustment'),
    (4, 3, 'Wheel sensor calibration');

INSERT INTO ASSOCIACAO_GRUPO_ATUADORES (CODIGO_GRUPO_ATUADORES, CODIGO_ATUADOR) VALUES
    (83, 1), (83, 2), (83, 3), (85, 4), (85, 5);
INSERT INTO TRADUCAO_ATUADORES (CODIGO_ATUADOR, CODIGO_IDIOMA, TITULO_ATUADOR) VALUES
    (1, 1, 'Eletroventilador'), (1, 2, 'Electroventilador'), (1, 3, 'Cooling fan'),
    (2, 1, 'Bomba de combustível'), (2, 2, 'Bomba de combustible'), (2, 3, 'Fuel pump'),
    (3, 1, 'Bicos injetores'), (3, 2, 'Inyectores'), (3, 3, 'Injectors'),
    (4, 1, 'Bomba hidráulica do ABS'), (4, 2, 'Bomba hidráulica del ABS'), (4, 3, 'ABS hydraulic pump'),
    (5, 1, 'Válvulas de admissão do ABS'), (5, 2, 'Válvulas de admisión del ABS'), (5, 3, 'ABS inlet valves');

INSERT INTO PARAMETROS_POR_GRUPO (CODIGO_GRUPO_PARAMETROS, CODIGO_PARAMETRO) VALUES
    (81, 1), (81, 2), (81, 3), (81, 6);
-- Limits as whole numbers, as real numbers and as text.
INSERT INTO VISUALGRAPH (CODIGO_GRUPO_VISUALGRAPH, CODIGO_PARAMETRO, LIMITE_INFERIOR, LIMITE_SUPERIOR) VALUES
    (82, 1, 0, 5000),
    (82, 2, 8.5, 16),
    (82, 3, -40, '250'),
    (82, 4, 0.5, 12.345),
    (82, 5, NULL, 100);
INSERT INTO TRADUCAO_PARAMETRO (CODIGO_PARAMETRO, CODIGO_IDIOMA, TITULO_PARAMETRO) VALUES
    (1, 1, 'RPM DO MOTOR'), (1, 2, 'RPM DEL MOTOR'), (1, 3, 'ENGINE RPM'),
    (2, 1, ' TENSÃO DA BATERIA '), (2, 2, 'TENSIÓN DE LA BATERÍA'), (2, 3, 'BATTERY VOLTAGE'),
    (3, 1, 'TEMPERATURA DO MOTOR'), (3, 2, 'TEMPERATURA DEL MOTOR'), (3, 3, 'ENGINE TEMPERATURE'),
    (4, 1, 'AVANÇO DE IGNIÇÃO'), (4, 2, 'AVANCE DE ENCENDIDO'), (4, 3, 'IGNITION ADVANCE'),
    (5, 1, 'POSIÇÃO DA BORBOLETA'), (5, 2, 'POSICIÓN DE LA MARIPOSA'), (5, 3, 'THROTTLE POSITION'),
    (6, 1, 'ESTADO DA SONDA LAMBDA'), (6, 2, 'ESTADO DE LA SONDA LAMBDA'), (6, 3, 'OXYGEN SENSOR STATUS');
INSERT INTO UNIDADE_DOS_PARAMETROS (CODIGO_PARAMETRO, CODIGO_UNIDADE) VALUES
    (1, 1), (2, 2), (3, 3), (4, 4), (5, 5);
INSERT INTO TRADUCAO_UNIDADES (CODIGO_UNIDADE, CODIGO_IDIOMA, TITULO_UNIDADE) VALUES
    (1, 1, 'rpm'), (1, 2, 'rpm'), (1, 3, 'rpm'),
    (2, 1, 'V'), (2, 2, 'V'), (2, 3, 'V'),
    (3, 1, '°C'), (3, 2, '°C'), (3, 3, '°C'),
    (4, 1, ' '), (4, 3, 'deg'),
    (5, 1, '%'), (5, 2, '%'), (5, 3, '%');

-- Connectors and wiring views: an electric steering with four multi-adapter programmings (each gets its
-- own tab), and a wiring page of the ABS without a file (a blank page in its place, before abs_p01).
INSERT INTO PROGRAMACAO_MODELO_SISTEMA (CODIGO_MODELO, CODIGO_SISTEMA, PROGRAMACAO) VALUES
    (102, 1009, 5), (102, 1009, 6), (102, 1009, 7), (102, 1009, 8);
INSERT INTO ESQUEMA_ELETRICO (CODIGO_GRUPO, ARQUIVO_ESQ_ELETRICO) VALUES (32, '');

-- Fault list: a fault of the engine's group titled in Portuguese only, so the other languages list it under
-- that title.
INSERT INTO FALHAS (CODIGO_GRUPO_FALHAS, CODIGO_FALHA_SCANNER, CODIGO_FALHA_PC) VALUES (12, 16, 'P0171');
INSERT INTO TRADUCAO_FALHAS (CODIGO_GRUPO_FALHAS, CODIGO_FALHA_SCANNER, CODIGO_IDIOMA, TITULO_FALHA) VALUES
    (12, 16, 1, 'Mistura pobre - banco 1');
